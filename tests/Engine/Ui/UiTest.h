/*
 * Gives interface tests a spawned canvas and a pointer they can move and press. Show must come
 * first, because The and CentreOf search below the Root it sets. Each pointer change is followed
 * by a frame, so the interface has reacted by the time a gesture returns.
 */
#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Ui/RectTransform.h"
#include "Support/EngineTest.h"

/// A test on one canvas, with a pointer. The screen is 540 by 960, so a pixel is two design units.
class UiTest : public EngineTest {
protected:
    /// Takes the canvas's children.
    void Show(std::string_view children) {
        // The children follow the colon directly, so a block list has to begin with a line break.
        Root = Spawn(fmt::format("name: Root\nRectTransform: {{}}\nCanvas: {{}}\nchildren:{}", children));
        Step();
    }

    template <class T = Engine::RectTransform>
    T& The(std::string_view name) const {
        return Root->FindBelow(name)->Require<T>();
    }

    Engine::Vec2 CentreOf(std::string_view name) const { return The(name).ScreenRect().Center(); }

    void Point(Engine::Vec2 pixels, bool down) {
        Engine::Input::MovePointer(pixels);
        Engine::Input::SetPointerDown(down);
        Step();
    }

    void Tap(Engine::Vec2 pixels) { Drag(pixels, {}, 0); }
    void Tap(std::string_view name) { Tap(CentreOf(name)); }

    void Drag(Engine::Vec2 from, Engine::Vec2 by, int frames = 10) {
        Point(from, true);
        // With no frames the loop is skipped, which makes a tap a press and a release on one spot.
        for (int frame = 1; frame <= frames; ++frame)
            Point(from + by * Engine::Vec2(frame) / Engine::Vec2(frames), true);
        Point(from + by, false);
    }

    Engine::Ref<Engine::Object> Root;
};

// Evaluates its first argument twice, so that must have no side effects. Each axis may be off by
// 0.1.
#define EXPECT_VEC2(actual, expectedX, expectedY)                                                                      \
    do {                                                                                                               \
        EXPECT_NEAR((actual).x, expectedX, 0.1);                                                                       \
        EXPECT_NEAR((actual).y, expectedY, 0.1);                                                                       \
    } while (false)
