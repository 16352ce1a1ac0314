#pragma once

#include "Framework/Windows/ECanvasLayer.h"

#include <map>

class UIFps;
class UIMainMenu;
class UIResourceBar;
class UIVorn;

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Engine

namespace ZorvikFramework {

/// The top of the UI: six canvases, their camera, and the items that stay on screen across windows.
/// One root lives as long as the app, so it also hosts the routines that outlive their windows.
class UIRoot : public Engine::Component {
public:
    // These three exist from `CreateCommonComponent` on.
    Ref<UIResourceBar> ResourceBar;
    Ref<UIFps> Fps;
    Ref<UIVorn> Vorn;
    /// None, unless someone makes one.
    Ref<UIMainMenu> MainMenu;

    static void Describe(Engine::Fields<UIRoot>& fields);
    /// Made from the template "UI/UIRoot" on first use.
    static UIRoot& Instance();
    static bool Exist();

    Engine::Canvas& CanvasOf(ECanvasLayer layer) const;
    /// The canvas's own object.
    Object& RootLayer(ECanvasLayer layer) const;
    /// The part of the canvas that no notch covers.
    Object& SafeLayer(ECanvasLayer layer) const;
    Engine::RectTransform& MainCanvasRts() const;
    Ref<Engine::Camera> MainUICamera() const;
    /// Keeps the target's place in the world.
    void PutOnCanvas(ECanvasLayer layer, Ref<Object> target) const;

    /// Makes the common items, unless they exist; shows the resource bar and switches the frame-rate label off.
    void CreateCommonComponent();
    /// Forgets that they exist, and leaves them standing.
    void DestroyCommonComponent() { m_commonComponentExists = false; }
    bool CommonComponentExists() const { return m_commonComponentExists; }
    /// Does nothing while there is no bar.
    void ShowResourceBar(bool shown);
    void ShowMainMenu(bool shown);

    /// Fits the canvases to the height of a tablet, and to the width of a phone.
    void MatchScreen();
    void OpenDIYSearchWndDirect();

private:
    void OnCreate() override;
    void OnUpdate() override { MatchScreen(); }  // a desktop window can be given another shape

    std::map<ECanvasLayer, Ref<Engine::Canvas>> m_canvases;
    bool m_commonComponentExists = false;
};

}  // namespace ZorvikFramework
