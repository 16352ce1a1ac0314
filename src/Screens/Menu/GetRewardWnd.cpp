/*
 * Presents one reward and hands it over for a tap or an ad. The caller sets RewardData and calls
 * InitRewardPop, which takes the diamond or the look path by reward type. Both paths give
 * ShowButton a function that grants the reward, and Claim runs it, moves the settlement window on
 * and closes this one. Leaving without a claim goes through the same closing step.
 */
#include "Screens/Menu/GetRewardWnd.h"

#include "Data/ConstData.h"
#include "Data/DataManager.h"
#include "Data/LookData.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Ui/Image.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/SpriteManager.h"
#include "Framework/Core/Timer.h"
#include "Framework/Core/UILocalization.h"
#include "Framework/Windows/WindowManager.h"
#include "Run/GameManager.h"
#include "Run/Looks/PlayerChangeSkin.h"
#include "Run/PlayerController.h"
#include "Screens/Menu/NewStoreWnd.h"
#include "Screens/Menu/Stores/LookKind.h"
#include "Screens/Run/SettlementWnd.h"
#include "Screens/ScreenActions.h"

namespace {

// Until this has passed, the player sees the offer without a way to dismiss it.
constexpr float kCloseButtonDelay = 2;  // seconds
constexpr int kDiamondsForAnOwnedLook = 500;
constexpr int kLevelReward = 1;    // a `popwndtype`
constexpr Vec3 kCloseupSet{1000};  // off the screen, in front of the close-up camera

bool IsDiamonds(const RewardData& reward) {
    return reward.reward_type == 1 || reward.reward_type == 7;
}

/// Null for diamonds, and for skin colours, which are never a reward.
const LookKind* LookKindOf(const RewardData& reward) {
    switch (reward.reward_type) {
    case 2: return LookKind::Find(EStoreType::Skin);
    case 3: return LookKind::Find(EStoreType::Hair);
    case 4: return LookKind::Find(EStoreType::Accessories);
    case 6: return LookKind::Find(EStoreType::Wing);
    default: return nullptr;
    }
}

/// Accessories and wings never count as owned.
bool JudgeRewardIsUnlcok(const LookKind& kind, const LookData* look) {
    return (kind.Type == EStoreType::Skin || kind.Type == EStoreType::Hair) && look && look->IsUnLock();
}

// Unlocks the look and equips it, and also dresses the running character if there is one, so the
// change shows without a reload.
void Grant(const LookKind& kind, LookData& look) {
    look.SetIsUnLock(true);
    kind.Equipped = look.Id;
    if (PlayerController::Instance)
        PlayerController::Instance->GetPlayerChangeSkin().SwitchHairOrSkin(look.Id, kind.Type);
}

void OpenStoreAt(EStoreType tab) {
    const auto store = GlobalFunc::OpenWnd<NewStoreWnd>();
    if (SettlementWnd::Exist())
        SettlementWnd::Instance()->Hide();
    store->CloseStoreJoinNextGame = true;
    store->ClickToggle(tab);
}

}  // namespace

void GetRewardWnd::RestoreFog() {
    Engine::RenderSettings::Current().Fog = true;
}

void GetRewardWnd::OnOpen() {
    Engine::RenderSettings::Current().Fog = false;
    WinStyle += WindowStyle::KeepOriginal;
    OnClick("CloseBtn", [this] { OnClickCloseBtn(); });
    Timer::After(this, kCloseButtonDelay, [this] { SetVisible("CloseBtn", true); });
}

void GetRewardWnd::InitRewardPop() {
    ShowFrameContent(IsDiamonds(RewardData));
    // Marked when shown, not when claimed, so a player who closes the window has used the reward
    // up as well.
    RewardData.SetIsUnLock(true);
    if (IsDiamonds(RewardData))
        GetDiamondLevelReward(RewardData.amount);
    else if (const LookKind* kind = LookKindOf(RewardData))
        GetShopLevelReward(*kind);
    else
        GameLog::Error("奖励类型错误");
}

void GetRewardWnd::ShowFrameContent(bool isDiamonds) {
    SetVisible("DiamondContent", isDiamonds);
    SetVisible("ShopContent", !isDiamonds);
}

void GetRewardWnd::GetDiamondLevelReward(int amount) {
    SetText("DiamondCount", fmt::format("+ {}", amount));
    ShowButton([amount] { DataManager::DiamondCount += amount; });
}

// A skin or hair that the player already owns is replaced by 500 diamonds, and the frame, which
// InitRewardPop had set for a look, switches back.
void GetRewardWnd::GetShopLevelReward(const LookKind& kind) {
    LookData* look = kind.Row(RewardData.reward_id);
    SetProperty(look);
    if (JudgeRewardIsUnlcok(kind, look)) {
        ShowFrameContent(true);
        return GetDiamondLevelReward(kDiamondsForAnOwnedLook);
    }

    Control<PlayerChangeSkin>("CharacterChanger_01")->SwitchHairOrSkin(RewardData.reward_id, kind.Type);
    SwitchCloseup(kind.Type == EStoreType::Hair || kind.Type == EStoreType::Accessories);
    // `kind` is held by reference and must outlive the buttons. If the id has no row, `look` is
    // null: the claim still goes through but grants nothing.
    ShowButton([&kind, look] {
        if (look)
            Grant(kind, *look);
    });
}

void GetRewardWnd::SetProperty(LookData* look) {
    if (look)
        look->SetLevelRewardShowed();
    // Bonus types count from 1, and 0 means none, while the tables count from 0. Type 3 uses the
    // picture SkillType_3 but entry 2 of the names. A bonus above 0 also proves that `look` is not
    // null.
    const int bonus = look ? look->SkillType : 0;
    SetVisible("propertyBg", bonus > 0);
    if (bonus <= 0)
        return;

    SpriteManager::Instance().SetStoreImage(Control<Engine::Image>("SkillIconImg"), fmt::format("SkillType_{}", bonus));
    SetText("SkillCountText",
            fmt::format("+ {}{}", look->SkillNum, GameManager::GetItemPropertyEndwishSymbol(bonus - 1)));
    SetText("SkillTypeText", UILocalization::Name(ConstData::PropertySkillTypes.at(bonus - 1)));
}

// Hair and accessories are shown close up: the model moves to 1000 on each axis and the stage
// gives way to the close-up camera's picture. Other looks stand at the origin on the stage.
void GetRewardWnd::SwitchCloseup(bool isCloseup) {
    const Ref<Object> model = Control("CharacterChanger_01");
    model->SetLocalPosition(isCloseup ? kCloseupSet : Vec3(0));
    Control<Engine::Animator>("FemalePlayer/CharacterChanger_body", model)->SetTrigger(isCloseup ? "Fail" : "Win");
    SetVisible("Stage", !isCloseup);
    for (const char* part : {"CloseupRawImg", "Gradient_Plane", "CloseupCamera"})
        SetVisible(part, isCloseup);
}

// An `adv` of 0 offers the reward free and 1 asks for an ad; another value shows neither button.
// Both buttons share one claim, so the guard in Claim covers them together.
void GetRewardWnd::ShowButton(std::function<void()> grant) {
    SetVisible("GetBtn", RewardData.adv == 0);
    SetVisible("AdBtn", RewardData.adv == 1);

    const auto claim = [this, grant = std::move(grant)] { Claim(grant); };
    OnClick("GetBtn", claim);
    OnClick("AdBtn", [this, claim] { ScreenActions::OfferAd(AdsType::levelReward, {this, claim}, "GetRewardWnd"); });
}

void GetRewardWnd::Claim(const std::function<void()>& grant) {
    // The flag goes up before anything is granted, so a second tap or a late ad reward cannot pay
    // twice.
    if (std::exchange(m_isClaimed, true))
        return;
    grant();
    // The settlement window has to exist by now, as it is used without a check.
    SettlementWnd::Instance()->GetRewardAndLoadNextSong();
    CloseFogAndPanel();
}

void GetRewardWnd::OnClickCloseBtn() {
    ReportEarlyClick("011", "013");
    CloseFogAndPanel();
}

void GetRewardWnd::ReportEarlyClick(const char* afterFirstRun, const char* afterSecondRun) {
    if (const int runs = DataManager::OpenSettlementWndTimes; runs == 1 || runs == 2)
        ScreenActions::ReportClick(runs == 1 ? afterFirstRun : afterSecondRun, "SettlementWnd");
}

void GetRewardWnd::CloseFogAndPanel() {
    // This goes by the reward's type, not by what was paid: an owned hair that turned into 500
    // diamonds still opens the store at the hair tab.
    if (const LookKind* kind = LookKindOf(RewardData); kind && RewardData.popwndtype == kLevelReward)
        OpenStoreAt(kind->Type);
    Close();
    WindowManager::GetPopWnd(PopListType::settlementWnd);
}
