// The reward pop-up's offer of a character for the ball runner.

#include "Data/ActorDataManager.h"
#include "Data/DataManager.h"
#include "Data/LookTables.h"
#include "Engine/Host/Screen.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Framework/Core/SpriteManager.h"
#include "Run/GameManager.h"
#include "Screens/Menu/GetRewardWnd.h"
#include "Screens/Run/RecommendManager.h"
#include "Screens/ScreenActions.h"

namespace {

constexpr int kDiscoBall = 3012;
constexpr Vec2 kDiscoBallPictureSize{310};
// A 1080 by 2400 screen has a ratio of 2.22 and counts as tall; 1080 by 1920 has 1.78 and does
// not.
constexpr float kTallScreen = 2;  // height over width

}  // namespace

void GetRewardWnd::SetImage() {
    if (!m_actorData)
        return;
    SetVisible("ActorImg", true);
    SpriteManager::Instance().SetActorImage(Control<Engine::Image>("ActorImg"), m_actorData->IconImage);
    if (m_actorData->Id == kDiscoBall)
        Control<Engine::RectTransform>("ActorImg")->SetSizeDelta(kDiscoBallPictureSize);
}

// Lowers the button by half its height on a tall screen before showing it: at y -500 and 120 high,
// it lands at -560. The shift starts from the present position, so a second call would lower it
// again.
void GetRewardWnd::CheckUnlockType() {
    const auto button = Control<Engine::RectTransform>("GetBtn");
    if (Engine::Screen::Height() >= kTallScreen * Engine::Screen::Width())
        button->SetAnchoredY(button->AnchoredPosition().y - button->Height() / 2);
    SetVisible(button, true);
}

// Needs `m_actorData` to be set. `m_isClaimed`, which `GrantActor` raises, keeps a second tap from
// paying the price twice.
void GetRewardWnd::OnDiamondBtn() {
    if (m_isClaimed || !GameManager::Instance().IsCanBuy(m_actorData->LockNum))
        return;
    ReductionRecommendCanShowNumber();
    DataManager::DiamondCount -= m_actorData->LockNum;
    GrantActor();
}

void GetRewardWnd::OnAdBtn() {
    // The tap itself grants nothing: this is handed to `OfferAd`, which decides when it runs.
    const auto grant = [this] {
        ReductionRecommendCanShowNumber();
        GrantActor();
    };
    ScreenActions::ReportClick("602", "SettlementWnd");
    ScreenActions::OfferAd(AdsType::levelReward, {this, grant}, "GetRewardWnd");
}

void GetRewardWnd::GetBtnFunc() {
    ReportEarlyClick("010", "012");
    GrantActor();
}

// The common end of all three buttons. It marks the offer as claimed, unlocks the character and
// puts it in use before the window closes.
void GetRewardWnd::GrantActor() {
    m_isClaimed = true;
    m_actorData->SetIsUnlock(true);
    ActorDataManager::Instance().SetPlayerIdInUse(m_actorData->Id);
    CloseFogAndPanel();
}

// Takes one from the remaining showings of each skin now recommended, so 2 becomes 1 and 0 stays
// 0. Other kinds of recommendation are passed over.
void GetRewardWnd::ReductionRecommendCanShowNumber() {
    if (!RecommendManager::Instance)
        return;
    for (const Recommendation& card : RecommendManager::Instance->GetRecommendContent()) {
        if (card.CurrentItemRecommendType != ERecommendType::Skin)
            continue;
        SkinData* outfit = SkinDataManager::Instance().GetItem(card.CurrentItemRecommendId);
        if (outfit && outfit->ShowRecommendNumber() > 0)
            outfit->SetShowRecommendNumber(outfit->ShowRecommendNumber() - 1);
    }
}
