#pragma once

#include "Data/EStoreType.h"
#include "Framework/Windows/Window.h"
#include "Run/AttackType.h"
#include "Run/EItemAcitveType.h"

/// The HUD of a run. The run drives it, and may do so before it is open.
class IngameWnd : public Window<IngameWnd> {
public:
    void UpdateScore(int /*score*/) {}
    /// A thousandth of the share of the song that has been run.
    void UpdateProgress(float /*value*/) {}
    void SetPercentItemActive(EItemAcitveType /*type*/, bool /*active*/) {}
    void SetDoubleHairPercent(float /*fill*/) {}
    void SetMagnetPercent(float /*fill*/) {}
    void SetScrollMulticolorPercent(float /*fill*/) {}
    void PlayAttackTypeAnim(AttackType /*type*/) {}
    void ShowDoorReward(int /*id*/, EStoreType /*type*/) {}
    void PlayCaidaiEffect() {}
};
