/*
 * Moves an arrow back and forth over five zones and passes the zone beneath it to the open results
 * screen. Each update moves the arrow first and then derives the zone from its new position, so
 * text and highlight match what is drawn. A routine can instead put it on a chosen zone, which
 * holds only while isRandom is off.
 */
#include "Screens/Run/RotateArrow.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/RectTransform.h"
#include "Screens/Run/SettlementScreen.h"

REGISTER_COMPONENT(RotateArrow);

namespace {

// From the middle.
constexpr float kMiddleZoneEnd = 70;
constexpr float kOuterZoneStart = 205;
constexpr float kReach = 260;

}  // namespace

void RotateArrow::Describe(Engine::Fields<RotateArrow>& fields) {
    fields.Add("DrawALotteryOrRaffle", &RotateArrow::DrawALotteryOrRaffle).Add("speed", &RotateArrow::speed);
}

RotateArrow::Zone RotateArrow::ZoneAt(float x) {
    // Each bound passed adds one step out: x = -100 passes only 70, giving index 1 and
    // magnification 6; x = 205 passes both, giving 4 and 4.
    const int stepsOut = (std::abs(x) >= kMiddleZoneEnd) + (std::abs(x) >= kOuterZoneStart);
    return {.Index = x < 0 ? 2 - stepsOut : 2 + stepsOut, .Magnification = 8 - 2 * stepsOut};
}

void RotateArrow::OnUpdate() {
    const Ref<SettlementScreen> results = SettlementScreen::Current();
    if (!isRandom || !results || !results->InitComplete())
        return;

    Engine::RectTransform& rect = Self().Require<Engine::RectTransform>();
    float x = rect.AnchoredPosition().x;
    // Multiplying by the direction turns the arrow only when it is heading outwards, so an
    // overshoot past the reach cannot flip it twice.
    if (x * m_dir >= kReach)
        m_dir = -m_dir;
    x += Engine::Time::Delta() * m_dir * speed;
    rect.SetAnchoredX(x);

    const Zone zone = ZoneAt(x);
    results->RefreshAdText(zone.Magnification, zone.Index);
}

Engine::Routine RotateArrow::DelaySSetPosition(int magnification) {
    static const std::map<int, float> kPlaces{{2, kReach}, {3, kReach / 2}, {5, 0}};

    co_await Engine::Frames(3);
    // Only 2, 3 and 5 have a place; at() throws for other values. For 5 the sign has no effect, as
    // zero has no mirror image.
    const float x = kPlaces.at(magnification) * (Engine::Random::Range(0, 2) == 0 ? 1 : -1);
    Self().Require<Engine::RectTransform>().SetAnchoredX(x);
    SettlementScreen::Current()->HideLastHighlightTxt();
    DrawALotteryOrRaffle->Require(std::to_string(x < 0 ? magnification + 10 : magnification)).Child(0).SetActive(true);
}
