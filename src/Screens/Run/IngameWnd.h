#pragma once

#include "Data/EStoreType.h"
#include "Engine/Animation/Tween.h"
#include "Framework/Windows/Window.h"
#include "Run/AttackType.h"
#include "Run/EItemAcitveType.h"

class LookData;

namespace Engine {
class Slider;
}

namespace ZorvikFramework {
class ComStar;
}

/// The HUD of a run. The run drives it, and may do so before it is open.
class IngameWnd : public Window<IngameWnd> {
public:
    void UpdateScore(int score);
    /// A thousandth of the share of the song that has been run. Lights at most one star.
    void UpdateProgress(float value);
    void SetSliderActive(bool isShow) { SetVisible("ProgressSlider", isShow); }
    /// A copy of the progress bar as it stands, under `parent`.
    Ref<Object> GetIngameSlider(Ref<Object> parent) const;

    void SetPercentItemActive(EItemAcitveType type, bool isActive);
    void SetDoubleHairPercent(float percent) { SetFill("DoubleHairPercent", percent); }
    void SetMagnetPercent(float percent) { SetFill("MagnetPercent", percent); }
    void SetScrollMulticolorPercent(float percent) { SetFill("ScrollMulticolorPercent", percent); }

    void PlayAttackTypeAnim(AttackType type);
    /// Makes that look this run's gate reward, and shows how near the player is to earning it.
    void ShowDoorReward(int id, EStoreType type);
    void PlayCaidaiEffect();

    // For the ball runner.
    bool IsShowHp = false;

    void ReduceScore(int score) { SetText("ScoreTxt", score); }
    void UpdateDiamond(int count) { SetText("DiamondTxt", count); }
    /// The HUD has no bar for the log.
    void SetHp(int /*hp*/) {}
    void TweenScoreText();
    /// Remembers what the ball may do, to give it back after a pause.
    void CachePlayerState();

private:
    void OnOpen() override;
    void OnActive() override;
    void SetStarPos();
    void LightNextStar();
    void SetDoorRewardProgress(LookData& look);
    void StartPlayTextAnimation(Object& panel);
    void BounceScore(float from, float seconds);
    void OnPauseWndClose();
    static void OnClickPauseBtn();

    Ref<Engine::Slider> m_progressSlider;
    std::vector<Ref<ComStar>> m_comStars;  // those that the song has
    std::size_t m_starIndex = 0;           // the next to light
    Engine::Tween m_popTweeners;
    Engine::Tween m_scoreTextTween;
    bool m_cacheCanFall = false;
    bool m_cacheCanFlyUp = false;
};
