#pragma once

#include "Engine/Animation/Tween.h"
#include "Framework/Windows/UIItem.h"

/// The player's diamonds and level at the top of the screen. Eight quick taps on the diamonds open the console.
class UIResourceBar : public UIItem {
public:
    /// Counts from the number shown to the stored balance.
    void UpdateDiamond();
    void UpdateLevel();
    /// Both numbers, at once.
    void UpdateDisplay();

    /// Where flying diamonds land.
    Ref<Object> GetDiamondTF() const;
    Vec3 GetDiamondPos() const;

    void CacheAnchorPos();
    void ResetToCacheAnchorPos();

private:
    void Initialize() override;
    void OnShow() override;
    void ShowDiamonds(int count);
    void OnCheatClick();

    int m_shownDiamonds = 0;
    Engine::Tween m_counting;
    Vec2 m_cacheAnchorPos;
    double m_lastCheatClickTime = 0;
    int m_cheatNum = 0;
};
