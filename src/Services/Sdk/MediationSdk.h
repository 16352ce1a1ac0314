#pragma once

#include "Framework/Core/Singleton.h"
#include "Services/Sdk/AdFormat.h"
#include "Services/Sdk/BannerPosition.h"

class HouseAd;
class HouseBanner;

/// What the SDK tells about an ad. It never does so inside the call that asked.
struct AdEvents {
    Signal<> Loaded;
    Signal<std::string_view> LoadFailed;
    // For one showing, these come in this order, each on a frame of its own.
    Signal<> Displayed;
    Signal<> Clicked;
    Signal<> ReceivedReward;
    Signal<> Hidden;
    Signal<std::string_view> DisplayFailed;
    Signal<double> RevenuePaid;  // the banner's, in US dollars
};

/// The ad mediation SDK. Its one source is the house, whose ads need no network.
class MediationSdk : public Singleton<MediationSdk> {
public:
    Signal<> OnInitialized;

    AdEvents& Events(AdFormat format) { return m_events[format]; }

    void Initialize(std::string_view sdkKey);
    static bool IsTablet();
    /// Of one impression, in US dollars.
    static double Revenue();
    /// Notes something for the unit's next load, such as a bid.
    void SetExtraParameter(const std::string& unit, std::string key, std::string value);

    // Full-screen ads

    void Load(AdFormat format, const std::string& unit);
    bool IsReady(const std::string& unit) const;
    /// Uses the loaded ad up, whether it displays or not.
    void Show(const std::string& unit);
    bool IsShowing() const { return static_cast<bool>(m_card); }

    // The banner. It is on screen while it is both loaded and wanted; creating it again changes nothing.

    void CreateBanner(const std::string& unit, BannerPosition position, Color background);
    void ShowBanner() { SetBannerWanted(true); }
    void HideBanner() { SetBannerWanted(false); }

    void SetVerboseLogging(bool verbose) { m_isVerbose = verbose; }
    /// Opens a panel with the state of every unit.
    void ShowDebugger();

private:
    struct Unit {
        AdFormat Format = AdFormat::Rewarded;
        bool IsLoading = false;
        bool IsReady = false;
        std::map<std::string, std::string> Extras;
    };

    Engine::Routine FinishLoading(std::string unit);
    Engine::Routine Present(AdFormat format);
    void SetBannerWanted(bool wanted);
    void Trace(AdFormat format, std::string_view what) const;

    std::map<AdFormat, AdEvents> m_events;
    std::map<std::string, Unit> m_units;
    Ref<HouseAd> m_card;
    Ref<HouseBanner> m_banner;
    std::string m_bannerUnit;
    int m_cardsShown = 0;
    bool m_isBannerWanted = false;
    bool m_isVerbose = false;
};
