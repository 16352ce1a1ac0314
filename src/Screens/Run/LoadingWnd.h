#pragma once

#include "Framework/Windows/Window.h"

/// A loading screen with tips, and a back button for a song that takes long.
class LoadingWnd : public Window<LoadingWnd> {
public:
    void SetBackBtnActive(bool active) { SetVisible("BackBtn", active); }
    float GetSliderValue() const;
    /// The slider shows no real progress.
    void UpdateSlider(float /*value*/) {}
    void UpdateInfoText();

private:
    void OnOpen() override;
    void OnShow() override { RandomShowTip(); }
    void OnHide() override { SetBackBtnActive(false); }
    void OnActive() override;
    void RandomShowTip();

    Ref<Object> m_activeTip;
};
