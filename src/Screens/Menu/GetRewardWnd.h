#pragma once

#include "Data/RewardDataManager.h"
#include "Framework/Windows/Window.h"

class LookData;
struct ActorData;
struct LookKind;

/// Hands over a reward, diamonds or a look, for free or for an ad. A level's look leads on to the store.
class GetRewardWnd : public Window<GetRewardWnd> {
public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

    ::RewardData RewardData;

    /// Shows `RewardData`, in place of any earlier reward, and marks it taken.
    void InitRewardPop();
    /// A reward that turns up from here on has to wait in the pop-up list, which this window opens as it closes.
    bool IsClaimed() const { return m_isClaimed; }
    static void RestoreFog();

    // A character of the ball runner as the reward, for a layout that has such controls; GetRewardWndActor.cpp.
    void SetActorData(ActorData* actor) { m_actorData = actor; }
    void SetImage();
    void CheckUnlockType();
    void OnDiamondBtn();
    void OnAdBtn();
    void GetBtnFunc();

private:
    void OnOpen() override;
    void ShowFrameContent(bool isDiamonds);
    void SetProperty(LookData* look);
    void SwitchCloseup(bool isCloseup);
    void GetDiamondLevelReward(int amount);
    void GetShopLevelReward(const LookKind& kind);
    void ShowButton(std::function<void()> grant);
    void Claim(const std::function<void()>& grant);
    void OnClickCloseBtn();
    void CloseFogAndPanel();
    /// Only after the player's first and second runs.
    static void ReportEarlyClick(const char* afterFirstRun, const char* afterSecondRun);

    void GrantActor();
    static void ReductionRecommendCanShowNumber();

    bool m_isClaimed = false;
    ActorData* m_actorData = nullptr;
};
