/*
 * Sets input events between steps and checks what the next frames let the game see.
 */
#include "Support/EngineTest.h"

#include "Engine/Input/Input.h"

using namespace Engine;
using PolledInput = EngineTest;

TEST_F(PolledInput, AClickShorterThanAFrameIsSeenWhereItWasMade) {
    Input::MovePointer({10, 20});
    Input::SetPointerDown(true);
    Input::SetPointerDown(false);
    Input::MovePointer({300, 400});

    // Press and release came within one frame, so the release is held back to the next step, and
    // the later move waits behind it.
    Step();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld());
    Step();
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_EQ(Input::Pointer(), Vec2(10, 20));
}

TEST_F(PolledInput, APressMadeDuringACaptureIsNeverSeen) {
    Input::SetCaptured(true);
    Input::SetPointerDown(true);
    Step();
    EXPECT_TRUE(Input::Raw().Pressed);

    // The button is still down when the capture ends, yet neither a hold nor, later, a release may
    // reach the game without its press.
    Input::SetCaptured(false);
    Step();
    EXPECT_FALSE(Input::PointerHeld());
    Input::SetPointerDown(false);
    Step();
    EXPECT_FALSE(Input::PointerReleased());
}

TEST_F(PolledInput, DeveloperKeysNeedTheirOption) {
    Input::SetKeyDown(Key::T, true);
    Step();
    EXPECT_TRUE(Input::KeyPressed(Key::T));
    EXPECT_FALSE(Input::DeveloperKeyPressed(Key::T));
    Input::AllowDeveloperKeys(true);
    EXPECT_TRUE(Input::DeveloperKeyPressed(Key::T));
}
