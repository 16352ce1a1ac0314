/*
 * Turns what the walker's collider touches into payments, hints and room changes. Stepping on an
 * area's pad resets the stay time, standing there fills the pad, and a fill that reaches its limit
 * goes to Unlock, which spends hair currency or shows a rewarded ad. A full payment or a watched
 * ad ends in Succeed, while a balance that falls short is stored in the row. The stay time and the
 * attempt flag belong to the walker, not to a pad, so they describe the pad stepped on last.
 */
#include "Home/HomePlayerCollider.h"

#include "Data/ConstData.h"
#include "Data/DataManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/Core/SoundManager.h"
#include "Framework/Core/UILocalization.h"
#include "Framework/Windows/HintBoxWnd.h"
#include "Home/Furniture.h"
#include "Home/HomeController.h"
#include "Home/HomeDataManager.h"
#include "Home/HomeWnd.h"
#include "Home/LockDoorProperty.h"
#include "Run/GameManager.h"
#include "Services/Ads/AdsManager.h"
#include "Services/Analytics/AnalyticDataHelper.h"

REGISTER_COMPONENT(HomePlayerCollider);

namespace {

constexpr float kSecondsToFill = 3;
constexpr float kSecondsToGuide = 1;
constexpr float kSecondsBetweenChimes = 0.5f;
constexpr float kFillTolerance = 0.01f;
constexpr std::array<std::string_view, 4> kRoomTags{ConstData::Room1Tag, ConstData::Room2Tag, ConstData::Room3Tag,
                                                    ConstData::Room4Tag};

/// None unless the collider is the pad of an area that the table knows.
Ref<Furniture> AreaOfPad(const Engine::Collider& collider) {
    if (collider.Self().Tag() != ConstData::FurnitureTag)
        return nullptr;
    // An area without a row counts as no pad, so the handlers below may dereference Row() without
    // a check.
    const Ref<Furniture> area = collider.Self().GetAbove<Furniture>();
    return area && area->Row() ? area : nullptr;
}

void Knock(Object& door) {
    if (const HomeData* room = HomeDataManager::Instance().Find(door.Require<LockDoorProperty>().LockDoorRoomId))
        HintBoxWnd::Show(fmt::format("{}:{}", UILocalization::Name("home_no_lv"), room->lv));
    door.Require<Engine::MeshRenderer>().SetEnabled(true);
}

/// The whole balance goes into the area, and counts on a later visit.
void PayInPart(Furniture& area) {
    // The balance is added before it is cleared. With 30 in hand, the schedule grows by 30 and the
    // balance drops to 0; the other way round it would grow by 0.
    area.Row()->CurrentUnlockSchedule() += DataManager::HairCurrencyCount.Get();
    DataManager::HairCurrencyCount = 0;
    HomeWnd::Instance()->RefreshHairCurrencyText();
    area.SetMeshProText(*area.Row());
}

}  // namespace

void HomePlayerCollider::Describe(Engine::Fields<HomePlayerCollider>& fields) {
    fields.Add("MoneyParticle", &HomePlayerCollider::MoneyParticle);
}

// The position in kRoomTags gives the room: Room3Tag is at index 2, so the current room becomes 3.
void HomePlayerCollider::OnContactBegin(Engine::Collider& other) {
    const std::string& tag = other.Self().Tag();
    if (const Ref<Furniture> area = AreaOfPad(other))
        StepOn(*area);
    else if (tag == ConstData::LockDoorTag)
        Knock(other.Self());
    else if (const auto room = std::ranges::find(kRoomTags, tag); room != kRoomTags.end())
        HomeController::Instance->SetCurrentRoomId(static_cast<int>(room - kRoomTags.begin()) + 1);
}

void HomePlayerCollider::OnContactStay(Engine::Collider& other) {
    if (const Ref<Furniture> area = AreaOfPad(other))
        StandOn(*area);
}

void HomePlayerCollider::OnContactEnd(Engine::Collider& other) {
    if (const Ref<Furniture> area = AreaOfPad(other))
        StepOff(*area);
    else if (other.Self().Tag() == ConstData::LockDoorTag)
        other.Self().Require<Engine::MeshRenderer>().SetEnabled(false);
}

void HomePlayerCollider::StepOn(const Furniture& area) {
    m_hasAttempted = false;
    m_stayTime = 0;
    if (DataManager::HairCurrencyCount < 1)
        HintBoxWnd::Show(UILocalization::Name("home_no_coin"));
    else if (area.Row()->type == HomeData::kHairCurrency)
        MoneyParticle->Play();
}

// Runs for as long as the contact lasts. Time sets the pace of the fill, and the balance may end
// it early.
void HomePlayerCollider::StandOn(Furniture& area) {
    const HomeData& row = *area.Row();
    const GameManager& game = GameManager::Instance();
    m_stayTime += Engine::Time::Delta();
    ChimeWhilePaying(area);

    const bool canPay = game.DecideEnoughHairCurrency(row.RemainingPrice());
    // A row without a price has no limit here, so only the time can finish its fill.
    const float affordable = row.number > 0 ? game.GetHairCurrencyRate(row.number) : INFINITY;
    // The share of the full three seconds, so 1.5 seconds give 0.5. It is added to what was paid
    // on earlier visits.
    const float waited = m_stayTime / kSecondsToFill;
    if (!m_hasAttempted)
        area.SetPadFill(row.PaidShare() + (canPay ? waited : std::min(waited, affordable)));

    // The stay time runs on after the attempt, so the guide can still appear when a small balance
    // was used up within the first second.
    if (m_stayTime >= kSecondsToGuide && !canPay && HomeWnd::Exist() && game.GetGuide(HomeWnd::kEarnGuide))
        HomeWnd::Instance()->ShowGuide3();

    // With an affordable share of 0.25 the attempt comes once waited reaches 0.24, after about
    // 0.72 seconds, and not after the full three.
    if (!m_hasAttempted && (waited >= 1 || affordable <= waited + kFillTolerance)) {
        // Set before Unlock, so that later frames of the same contact neither pay again nor redraw
        // the fill.
        m_hasAttempted = true;
        MoneyParticle->Stop();
        Unlock(&area);
    }
}

void HomePlayerCollider::ChimeWhilePaying(const Furniture& area) {
    const HomeData& row = *area.Row();
    // This clock also runs on pads that don't chime and is not reset by a new contact, so the
    // first chime may come at once.
    m_soundTime += Engine::Time::Delta();
    if (row.type == HomeData::kHairCurrency && DataManager::HairCurrencyCount >= row.number &&
        m_soundTime >= kSecondsBetweenChimes) {
        m_soundTime = 0;
        SoundManager::Instance().PlaySound("DiamondFly");
    }
}

void HomePlayerCollider::StepOff(Furniture& area) {
    MoneyParticle->Stop();
    if (area.Row()->type == HomeData::kAd)
        area.SetPadFill(0);
}

// The payment callbacks capture by reference, so they are valid only until this method returns.
// Rows of any other type are left alone.
void HomePlayerCollider::Unlock(Ref<Furniture> area) {
    const HomeData& row = *area->Row();
    if (row.type == HomeData::kAd)
        UnlockByAd(area);
    else if (row.type == HomeData::kHairCurrency)
        GameManager::Instance().PayForHairCurrency(
            row.RemainingPrice(), [&] { Succeed(*area); }, [&] { PayInPart(*area); });
}

void HomePlayerCollider::UnlockByAd(Ref<Furniture> area) {
    // Each callback holds its own Ref to the area, because an ad ends long after this method has
    // returned.
    const auto emptyPad = [this, area] {
        MoneyParticle->Stop();
        area->SetPadFill(0);
    };
    AdsManager& ads = *AdsManager::instance;
    // The callbacks are registered before the ad is requested, so that its outcome finds them in
    // place.
    ads.AddRewardedViewCallback({this, [this, area] { Succeed(*area); }});
    ads.AddRewardAdFailCallback({this, emptyPad});
    ads.AddRewardedViewNoCompleteCallback({this, emptyPad});
    ads.TryShowRewardAds(AdsType::unlockHome, "Home", {this, emptyPad});
}

void HomePlayerCollider::Succeed(Furniture& area) {
    area.Furnish();
    UnlockCompelete(area);
    HomeController::Instance->RefreshUnlockArea();
}

void HomePlayerCollider::UnlockCompelete(Furniture& area) {
    HomeController::Instance->OpenStylePicker(area);
    SoundManager::Instance().PlaySound("MagnetBooster");

    const int room = HomeController::Instance->CurrentRoomId();
    const int unlocked = HomeDataManager::Instance().GetFurnitureUnlockCountAndAllCount(room).Unlocked;
    AnalyticDataHelper::Track("home_unlock", {{"num", unlocked}, {"room", room}});
    // Refreshing the count can also open the celebration, when this area was the last one missing
    // in its room.
    if (HomeWnd::Exist()) {
        HomeWnd::Instance()->RefreshHairCurrencyText();
        HomeWnd::Instance()->RefreshFurnitureUnlockCount(room);
    }
}
