/*
 * Places a strip along the top or bottom edge and changes its tip on a timer. Each change also
 * raises `OnImpression`, so the timer sets the pace of the reported impressions too.
 */
#include "Services/HouseAds/HouseBanner.h"

#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Services/HouseAds/AdCanvas.h"

REGISTER_COMPONENT(HouseBanner);

namespace {

constexpr float kTipSeconds = 30;

}  // namespace

Ref<HouseBanner> HouseBanner::Create(BannerPosition position, Color background) {
    HouseBanner& banner = AdCanvas::Create("HouseBanner")->Require<HouseBanner>();
    banner.Control<Engine::Image>("Strip")->SetColor(background);

    const float edge = position == BannerPosition::TopCenter ? 1 : 0;
    const auto strip = banner.Control<Engine::RectTransform>("Strip");
    // Anchors and pivot share the edge, so the strip spans the full width and lies flush inside
    // the screen.
    strip->SetAnchors({0, edge}, {1, edge});
    strip->SetPivot({0.5f, edge});
    strip->SetAnchoredY(0);
    return banner;
}

void HouseBanner::OnUpdate() {
    AdCanvas::MatchScreen(Self());
    // Starts at zero, so the first update shows a tip at once.
    m_secondsToNextTip -= Engine::Time::Delta();
    if (m_secondsToNextTip > 0)
        return;
    m_secondsToNextTip = kTipSeconds;
    AdCanvas::ShowCreative(*Control("Creatives"), m_turn++);
    OnImpression();
}
