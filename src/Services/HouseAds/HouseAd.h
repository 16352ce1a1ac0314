#pragma once

#include "Framework/Windows/UIWidget.h"

/// A full-screen card with a tip about the game. While it is up it takes all input, and the game stands still and is
/// silent. A rewarded one counts down, and then offers its reward.
class HouseAd : public UIWidget {
public:
    /// The player tapped the picture.
    Signal<> OnClicked;

    /// Successive turns show different tips.
    static Ref<HouseAd> Open(int turn, bool isRewarded);

    /// The player has asked to leave. The card stays until it is closed.
    bool IsDismissed() const { return m_isDismissed; }
    bool HasEarnedReward() const { return m_hasEarnedReward; }
    /// Gives the game back.
    void Close();

private:
    void Begin(int turn, bool isRewarded);
    void KeepSilent();
    Engine::Routine Animate(Ref<Object> creative);
    Engine::Routine CountDown(float seconds);

    Engine::RoutineHandle m_animation;
    float m_volumeToRestore = 1;
    bool m_isDismissed = false;
    bool m_hasEarnedReward = false;
};
