/*
 * Lets a drag strength be tried out and then stored or dropped. The slider holds the pending value
 * and DataManager the stored one; confirming copies the first to the second. Both buttons end in
 * Close, which folds the panel and loads the slider from the store again.
 */
#include "Screens/Run/IngameSettingPanel.h"

#include "Data/DataManager.h"
#include "Engine/Ui/Slider.h"
#include "Screens/ScreenActions.h"

REGISTER_COMPONENT(IngameSettingPanel);

void IngameSettingPanel::Describe(Engine::Fields<IngameSettingPanel>& fields) {
    fields.Add("SensitiveBtn", &IngameSettingPanel::m_sensitiveBtnGo)
        .Add("BackBtn", &IngameSettingPanel::m_backBtnGo)
        .Add("ConfirmBtn", &IngameSettingPanel::m_confirmBtnGo)
        .Add("Panel", &IngameSettingPanel::m_sensitivePanel)
        .Add("Text", &IngameSettingPanel::m_sensitiveText)
        .Add("Bg", &IngameSettingPanel::m_BgGo)
        .Add("Slider", &IngameSettingPanel::m_sensitiveSlider);
}

void IngameSettingPanel::OnCreate() {
    Fold();
    // The slider's listener is added only in OnFirstFrame, so the first text is written by hand.
    OnSensitiveSlider(DataManager::DragSensitive);
}

void IngameSettingPanel::OnFirstFrame() {
    OnClick(m_backBtnGo, [this] { Close(); });
    OnClick(m_confirmBtnGo, [this] { OnConfirmBtn(); });
    m_sensitiveSlider->OnValueChanged.Add(this, [this](float value) { OnSensitiveSlider(value); });
}

void IngameSettingPanel::OnSensitiveSlider(float value) {
    // The g format drops trailing zeros: 2.0 is shown as 2 and 0.50 as 0.5.
    SetText(m_sensitiveText, fmt::format("{:g}", value));
}

void IngameSettingPanel::OnConfirmBtn() {
    if (m_settingType == SettingType::Sensitive) {
        ScreenActions::ReportClick("801", "PrepareWnd");
        // Must come before Close, whose Fold would put the old value back into the slider.
        DataManager::DragSensitive = m_sensitiveSlider->Value();
    }
    Close();
}

void IngameSettingPanel::OnClickMusicDelayBtn() {
    SetVisible(m_sensitivePanel, false);
    SetVisible(m_confirmBtnGo, true);
    // In this mode the confirm button stores nothing and only closes.
    m_settingType = SettingType::MusicDelay;
    OnClickInGameSetting();
}

void IngameSettingPanel::Close() {
    Fold();
    ShowBtn();
    OnClose();
}

void IngameSettingPanel::Fold() {
    for (const Ref<Object>& part : {m_sensitivePanel, m_confirmBtnGo, m_backBtnGo})
        SetVisible(part, false);
    m_sensitiveSlider->SetValue(DataManager::DragSensitive);
}
