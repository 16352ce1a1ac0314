#pragma once

#include "Engine/Scene/Object.h"

/// The UI as a whole. It lies in the world's plane z = 0 around the origin, where an orthographic camera of size
/// `kHalfHeight` that looks along z sees it fill the screen.
namespace Engine::Ui {

inline constexpr float kHalfHeight = 9.6f;  // so a world unit is 100 design units on a 9:16 screen

/// Pixels are counted from the screen's bottom left.
Vec2 WorldToScreen(Vec3 point);
Vec3 ScreenToWorld(Vec2 pixels);

/// The object of the topmost graphic that takes the pointer there.
Ref<Object> HitTest(Vec2 pixels);
bool IsPointerOverUi();

/// The control that was pressed last; none after a press on anything else.
Ref<Object> Selected();
void Select(Ref<Object> object);

// For the frame loop.
void ProcessInput();
void UpdateLayout();

/// What the frame's UI needs of the picture behind it.
struct Outlook {
    bool HidesAll = false;   // an opaque background covers the screen
    bool HasModels = false;  // their edges want multisampling
};

/// Gathers every canvas, and over them the loose effects of the UI layer.
Outlook Prepare();
/// Draws what was gathered into the bound framebuffer, which has the screen's size. `afterModels` may bind
/// another that holds the same picture.
void Draw(const std::function<void()>& afterModels);

}  // namespace Engine::Ui
