#pragma once

#include "Framework/Windows/IWindow.h"

class SongData;

/// What the revive offers share: after a fall, go on for an ad, skip to the next song for an ad, or give up.
class ReviveScreen : public IWindow {
public:
    /// The leftmost lane without a hole near `z`; the middle one when each has one.
    static int GetPlayerXPos(const std::map<float, std::vector<int>>& holes, float z);

    /// Gives up without a sound, by way of the prepare screen.
    void EndGame();

protected:
    void OnOpen() override;
    void OnContinueBtn();
    void PlayNextSong();
    /// Back to the start of the same song.
    void ReTry();
    void AskForInterstitial(const std::string& page);

    void StartTiming();
    /// Counts one second off the dial, and gives the seconds that are left.
    int CountDown();
    void ShowTime() { SetText("TimeTxt", m_time); }

private:
    static constexpr int kSeconds = 4;

    virtual Engine::Routine Timing() = 0;

    void OnClose() override;
    void OnActive() override;
    void OnDeactive() override { m_timeCor.Stop(); }

    void BorrowProgressBar();
    void SetFaildLoseContent();
    Engine::Routine DelayShowNoTxt();
    void AwaitAd(Callback<> onWatched);
    void ReStartTiming();
    void ReviveSuccess();
    static void PutRunnerBack();
    void SkipToNextSong();
    void OnClickNoTxt();
    void Load(SongData& song);

    int m_time = kSeconds;
    Engine::RoutineHandle m_timeCor;
    bool m_isAwaitingAd = false;
    SongData* m_song = nullptr;  // the next one, when it is on show
};
