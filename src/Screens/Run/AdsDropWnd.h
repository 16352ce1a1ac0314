#pragma once

#include "Framework/Windows/Window.h"

/// Sells levels of the magnet and of double hair, and offers diamonds for an ad.
class AdsDropWnd : public Window<AdsDropWnd> {
private:
    struct Booster;

    void OnOpen() override;
    void InitText(const Booster& booster);
    void RefreshProgressPercent(const Booster& booster);
    void BuyLevel(const Booster& booster);
    /// One for each level, from 0.
    std::vector<Ref<Object>> DurationLabels(const Booster& booster) const;
};
