#pragma once

#include "Framework/Framework.h"

/// The game's half of app-open ads: one at most, within the first seconds of any launch but the very first.
class OpenAdManager : public Engine::Component {
public:
    static inline Ref<OpenAdManager> Instance;

    /// The host asks whether to show an ad now; `data` is an index of its own.
    void ShouldShowOpenAdHot(const std::string& data);
    /// The host has shown one.
    void AppOpenAdsCallBack(const std::string& data);
    static void ShowAppOpenAds(const std::string& data);

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;

    bool m_canShow = true;
};
