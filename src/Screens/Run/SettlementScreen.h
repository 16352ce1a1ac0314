#pragma once

#include "Framework/Windows/IWindow.h"

class RotateArrow;
class SongData;

namespace ZorvikFramework {
class ComStar;
}

/// What the results screens share: they turn a run into payouts, reveal its stars and lead to the next song.
///
/// The run's diamonds are paid exactly once: by the take button, multiplied for an ad, or else on closing.
class SettlementScreen : public IWindow {
public:
    /// Whichever of them is open, or none.
    static Ref<SettlementScreen> Current() { return s_current; }

    /// Starts the reveal of the stars; a store that stood in front calls it when it closes.
    void InitStar();
    /// For the reward pop-up: moves on to the next song, which does not start while that pop-up is open.
    void GetRewardAndLoadNextSong();
    /// Closes the screen and loads that song, without raising the level.
    void Start(SongData& song);

    // For the arrow.
    bool InitComplete() const { return m_initComplete; }
    void RefreshAdText(int magnification, int lightTxtIndex);
    void HideLastHighlightTxt();

    // Other ways to leave or to hurry, for a layout that has such controls.
    void ContinueBtn() { Depart(); }
    void OnClickWndBtn() { m_skipStarAnim = true; }
    void OnNextBtn();
    void OnReplayBtn();
    void OnBackBtn();
    void CheckPopSkinPopWnd();
    static void LoadChannelData();

protected:
    /// Counts the showing of the run's gate look, and queues it as a reward once it has been shown that often.
    static void QueueDoorReward(int showingsNeeded);
    /// Leaves for the next song, as soon as no reward is on show.
    void Depart();
    int Magnification() const { return m_magnification; }
    RotateArrow& Arrow() const;

private:
    /// Pays what the score earns besides diamonds, and gives the score with its bonuses.
    virtual int ApplyBonuses(int score) { return score; }
    /// The multiplier that a watched ad pays.
    virtual int TakeMagnification() = 0;
    virtual void AfterInterVideo() { InitStar(); }
    virtual void BeforeReveal() = 0;
    virtual void BeforeDeparture() {}
    /// Whether the next song waits until the reward pop-up, and the store it leads to, have gone.
    virtual bool WaitsForReward() const { return true; }

    // SettlementScreen.cpp
    void OnOpen() override;
    void OnClose() override;
    void Init();
    void WireControls();
    void RecordStars();
    void InitText(int score);
    void ReportResult() const;
    void ShowInterstitial();
    Engine::Routine RevealStars();
    void BlockInput();
    void ReleaseInput();

    // SettlementScreenLeaving.cpp
    void GetBounsFunc();
    void AdBtn();
    void GetRotateArrowEntity();
    void PayAndDepart(int diamonds);
    void MoveOnToNextSong();
    Engine::Routine StartWhenRewardIsGone();
    Engine::Routine DepartWhenRewardIsGone();

    static inline Ref<SettlementScreen> s_current;

    SongData* m_lastPlaySongData = nullptr;
    SongData* m_nextLockSongData = nullptr;  // the same song when no other follows it
    int m_baseDiamonds = 0;
    int m_magnification = 1;  // under the arrow
    bool m_isGetDiamond = false;
    bool m_isBlockedForGood = false;
    bool m_initComplete = false;
    bool m_skipStarAnim = false;
    std::vector<Ref<Object>> m_numberArray;  // the zones' highlights, from the left
    std::vector<Ref<ComStar>> m_comStar;
    Engine::RoutineHandle m_starCor;
};
