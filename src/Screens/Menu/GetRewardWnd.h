#pragma once

#include "Data/RewardDataManager.h"
#include "Framework/Windows/Window.h"

/// Hands over a reward: diamonds or a look.
class GetRewardWnd : public Window<GetRewardWnd> {
public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

    ::RewardData RewardData;

    /// Shows `RewardData` and marks it taken.
    void InitRewardPop() {}
    void CheckUnlockType() {}
    void SetImage() {}
};
