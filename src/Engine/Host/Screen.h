#pragma once

#include "Engine/Core/Math.h"

/// The game's portrait screen, in pixels from its bottom left. A window wider than 3:4 shows it between side bars.
namespace Engine::Screen {

int Width();
int Height();
Vec2 Size();
/// The part that no notch covers; on the desktop, all of it.
Rect SafeArea();

/// The whole window, and where the screen lies in it.
glm::ivec2 WindowSize();
Rect Viewport();
void SetWindowSize(int width, int height);

}  // namespace Engine::Screen
