#pragma once

#include "Framework/Windows/UIWidget.h"
#include "Services/Sdk/BannerPosition.h"

/// A slim strip with a tip, which changes after every half minute on screen. It lets taps through.
class HouseBanner : public UIWidget {
public:
    /// Raised for each tip that comes on screen.
    Signal<> OnImpression;

    /// Starts hidden.
    static Ref<HouseBanner> Create(BannerPosition position, Color background);

private:
    void OnUpdate() override;

    float m_secondsToNextTip = 0;
    int m_turn = 0;
};
