/*
 * Makes the continue button skip to the next song.
 */
#include "Screens/Run/ReviveWndSkipChannel.h"

void ReviveWndSkipChannel::OnOpen() {
    ReviveScreen::OnOpen();
    OnClick("ContinueBtn", [this] { PlayNextSong(); });
}

Engine::Routine ReviveWndSkipChannel::Timing() {
    ShowTime();
    // Ends only when the routine is stopped from outside.
    while (true) {
        co_await Engine::Seconds(1);
        CountDown();
    }
}
