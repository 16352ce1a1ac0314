#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/RenderTexture.h"

namespace Engine {

/// What a camera shows where nothing is drawn; `Keep` leaves the picture of the cameras before it.
enum class Backdrop { Sky, Color, Keep };

/// Draws the world from its object, looking along +z, to the screen or into a texture.
class Camera : public Component {
public:
    float FieldOfView = 60;  // vertical
    bool Orthographic = false;
    float OrthographicSize = 5;  // half the height
    float Near = 0.3f;
    float Far = 300;
    int Depth = 0;                       // cameras are drawn from the lowest up
    int CullingMask = ~(1 << kUiLayer);  // a bit for each layer
    Backdrop Clear = Backdrop::Sky;
    Color Background = kClear;
    RenderTexturePtr Target;  // none for the screen

    /// Raised while the camera's picture is the one being drawn, after its last triangle.
    Signal<> OnDrawn;

    static void Describe(Fields<Camera>& fields);
    static Roster<Camera>& Live();
    /// The live camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();
    /// Raised before each camera draws: the moment to draw a reflection for it.
    static Signal<Camera&>& OnAboutToDraw();

    Vec2 PixelSize() const;
    View CurrentView() const;

    /// A screen point is pixels from the bottom left, with the distance ahead of the camera as z.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    Ray ScreenToRay(Vec2 pixel) const;

private:
    void OnEnable() override { Live().Join(*this); }
    void OnDisable() override { Live().Leave(*this); }

    /// Half the width and height of what is seen at a distance.
    Vec2 HalfExtent(float distance) const;
};

}  // namespace Engine
