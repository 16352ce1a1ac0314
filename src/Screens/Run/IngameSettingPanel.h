#pragma once

#include "Framework/Windows/UIWidget.h"

namespace Engine {
class Slider;
}

/// A slider for how strongly a drag steers the ball, which is stored only when confirmed.
class IngameSettingPanel : public UIWidget {
public:
    enum class SettingType { Sensitive, MusicDelay };

    Signal<> OnClickInGameSetting;
    Signal<> OnClose;

    static void Describe(Engine::Fields<IngameSettingPanel>& fields);

    void OnConfirmBtn();
    void OnClickMusicDelayBtn();
    /// Puts the slider back to the stored value.
    void Close();

    void ShowChanegeSensitive() { SetVisible(m_BgGo, false); }
    void HideBtn() { SetVisible(m_sensitiveBtnGo, false); }
    void ShowBtn() { SetVisible(m_sensitiveBtnGo, true); }
    Ref<Object> SensitiveBtnGo() const { return m_sensitiveBtnGo; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Fold();
    void OnSensitiveSlider(float value);

    Ref<Object> m_sensitiveBtnGo, m_backBtnGo, m_confirmBtnGo;
    Ref<Object> m_sensitivePanel, m_sensitiveText, m_BgGo;
    Ref<Engine::Slider> m_sensitiveSlider;
    SettingType m_settingType = SettingType::Sensitive;
};
