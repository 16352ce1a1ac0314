#pragma once

#include "Framework/Framework.h"

/// What the ad layer needs of an ad network. This base has every ad and shows none.
class AdNetwork : public Engine::Component {
public:
    enum class BANNER_STATUS { LOADING, LOADED, SHOWED, HIDE, FAILED };

    BANNER_STATUS bannerStatus = BANNER_STATUS::LOADING;

    virtual bool isInitialized() const { return m_initialized; }
    virtual void init() {}

    virtual bool isAdVideoAvailable() const { return true; }
    virtual void cacheAdVideo() {}
    virtual void showAdVideo() {}
    virtual bool isAdVideoAvailable(std::string_view /*placeId*/) const { return true; }
    virtual void showAdVideo(std::string_view /*placeId*/) {}

    virtual bool isInterstitialVideoAvailable() const { return true; }
    virtual void cacheInterstitialVideo() {}
    virtual void showInterstitialVideo() {}
    virtual bool isInterstitialVideoAvailable(std::string_view /*placeId*/) const { return true; }

    virtual void LoadOpenAd() {}
    virtual void showDebugView() {}

protected:
    bool m_initialized = false;
};
