/*
 * Holds the window's size in pixels and derives the game's screen from it on each call, so nothing
 * has to be refreshed after a resize.
 */
#include "Engine/Host/Screen.h"

namespace Engine::Screen {
namespace {

glm::ivec2 g_window{540, 960};

}  // namespace

int Width() {
    // A 1000x960 window gives 720, while 540x960 keeps its 540. The 1 matters for a window one
    // pixel high, where 3 / 4 rounds to zero.
    return std::min(g_window.x, std::max(g_window.y * 3 / 4, 1));
}

int Height() {
    return g_window.y;
}

Vec2 Size() {
    return {Width(), Height()};
}

Rect SafeArea() {
    return {{}, Size()};
}

glm::ivec2 WindowSize() {
    return g_window;
}

Rect Viewport() {
    const Vec2 corner((g_window.x - Width()) / 2, 0);
    return {corner, corner + Size()};
}

void SetWindowSize(int width, int height) {
    // At least one pixel each way, so that divisions by the size hold.
    g_window = glm::max(glm::ivec2(width, height), 1);
}

}  // namespace Engine::Screen
