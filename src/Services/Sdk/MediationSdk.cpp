/*
 * Plays the part of an ad network with the house's own cards and banner. `Load` starts a short
 * wait, after which the unit is ready or reports that there is no fill. `Show` uses that readiness
 * up and hands over to `Present`, which follows the card until it is dismissed and raises the
 * events in order: displayed, clicked, rewarded, hidden. The banner goes by a wish and by
 * readiness, and is visible only when both hold.
 */
#include "Services/Sdk/MediationSdk.h"

#include "Engine/Core/Jobs.h"
#include "Engine/Host/Deployment.h"
#include "Framework/Core/DeviceTypeChecker.h"
#include "Services/HouseAds/AdDebugger.h"
#include "Services/HouseAds/HouseAd.h"
#include "Services/HouseAds/HouseBanner.h"

using Engine::Deployment;

namespace {

constexpr float kLoadSeconds = 0.1f;

}  // namespace

void MediationSdk::Initialize(std::string_view sdkKey) {
    if (sdkKey.empty())
        return Engine::Log::Error("The ad mediation SDK has no key, so there will be no ads");
    // Posted, so that the caller can finish its own setup before it hears the event.
    Engine::Jobs::Post(this, [this] { OnInitialized(); });
}

bool MediationSdk::IsTablet() {
    return DeviceTypeChecker::GetDeviceType() == ENUM_Device_Type::Pad;
}

double MediationSdk::Revenue() {
    return Deployment::Number("HouseAdRevenue");
}

void MediationSdk::SetExtraParameter(const std::string& unit, std::string key, std::string value) {
    m_units[unit].Extras[std::move(key)] = std::move(value);
}

void MediationSdk::Load(AdFormat format, const std::string& unit) {
    m_units[unit].Format = format;
    // While a load is under way, a second call starts no other, and both are answered by the same
    // event.
    if (!std::exchange(m_units[unit].IsLoading, true))
        Engine::LaunchUnfrozen(this, FinishLoading(unit));
}

// Takes the name by value, since a reference might not outlive the wait.
Engine::Routine MediationSdk::FinishLoading(std::string unit) {
    co_await Engine::RealSeconds(kLoadSeconds);
    Unit& state = m_units[unit];
    state.IsLoading = false;
    if (!Deployment::Flag("HouseAdFill")) {
        Trace(state.Format, "has no fill");
        Events(state.Format).LoadFailed("no fill");
        co_return;
    }
    Trace(state.Format, "loaded");
    state.IsReady = true;
    Events(state.Format).Loaded();
    // Applies a wish that was made before the banner had loaded. After other formats it merely
    // repeats the present state.
    SetBannerWanted(m_isBannerWanted);
}

bool MediationSdk::IsReady(const std::string& unit) const {
    return m_units.contains(unit) && m_units.at(unit).IsReady;
}

void MediationSdk::Show(const std::string& unit) {
    const AdFormat format = m_units[unit].Format;
    // Readiness is spent even when the display fails, so the unit must be loaded again before
    // another try.
    const bool wasReady = std::exchange(m_units[unit].IsReady, false);
    if (wasReady && !IsShowing() && !Deployment::Flag("HouseAdDisplayFailure")) {
        Trace(format, "shows");
        Engine::LaunchUnfrozen(this, Present(format));
    } else {
        Trace(format, "cannot be displayed");
        // Posted, so that the failure arrives after `Show` has returned, as the other outcomes do.
        Engine::Jobs::Post(this, [this, format] { Events(format).DisplayFailed("cannot be displayed"); });
    }
}

Engine::Routine MediationSdk::Present(AdFormat format) {
    const AdEvents& events = Events(format);
    const Ref<HouseAd> card = m_card = HouseAd::Open(m_cardsShown++, format == AdFormat::Rewarded);
    co_await Engine::NextFrame();
    events.Displayed();

    card->OnClicked.Add(this, [&events] { events.Clicked(); });
    while (!card->IsDismissed())
        co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    // The reward is reported while the card is still up, and a frame ahead of `Hidden`, so a
    // listener knows the outcome by then.
    if (card->HasEarnedReward()) {
        events.ReceivedReward();
        co_await Engine::NextFrame();
    }

    // The game hears the outcome before its time moves on.
    card->Close();
    // Cleared before `Hidden` is raised, so that its listeners no longer find this card.
    m_card = nullptr;
    events.Hidden();
}

void MediationSdk::CreateBanner(const std::string& unit, BannerPosition position, Color background) {
    // Only the first call counts; a later one with another unit, position or color changes
    // nothing.
    if (m_banner)
        return;
    m_bannerUnit = unit;
    m_banner = HouseBanner::Create(position, background);
    m_banner->OnImpression.Add(this, [this] { Events(AdFormat::Banner).RevenuePaid(Revenue()); });
    Load(AdFormat::Banner, unit);
}

void MediationSdk::SetBannerWanted(bool wanted) {
    // Kept even without a banner, because `FinishLoading` applies it later.
    m_isBannerWanted = wanted;
    if (m_banner)
        m_banner->Self().SetActive(wanted && IsReady(m_bannerUnit));
}

void MediationSdk::ShowDebugger() {
    std::string report;
    for (const auto& [id, unit] : m_units) {
        // Ready wins over loading, so a unit that is loaded anew while it still holds an ad is
        // listed as ready.
        const char* state = unit.IsReady ? "ready" : unit.IsLoading ? "loading" : "empty";
        report += fmt::format("{}: {}\n", Engine::EnumName(unit.Format), state);
        for (const auto& [key, value] : unit.Extras)
            report += fmt::format("  {} = {}\n", key, value);
    }
    AdDebugger::Open(report);
}

void MediationSdk::Trace(AdFormat format, std::string_view what) const {
    if (m_isVerbose)
        Engine::Log::Info("(MediationSdk) {} {}", Engine::EnumName(format), what);
}
