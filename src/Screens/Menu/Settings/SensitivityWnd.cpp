/*
 * Wraps the in-run settings panel for use from the menu. The menu and resource bar are hidden
 * while it is open, and the panel's own closing brings them back and closes the window.
 */
#include "Screens/Menu/Settings/SensitivityWnd.h"

#include "Framework/Windows/UIRoot.h"
#include "Screens/Run/IngameSettingPanel.h"

template class ZorvikFramework::Window<SensitivityWnd>;

void SensitivityWnd::OnOpen() {
    UIRoot::Instance().ShowMainMenu(false);
    UIRoot::Instance().ShowResourceBar(false);
    const Ref<IngameSettingPanel> panel = Control<IngameSettingPanel>("IngameSettingPanel");
    panel->OnClose.Add(this, [this] { OnIngameSettingClose(); });
    // The panel is told to show its sensitivity part before the pieces of it are made visible.
    panel->ShowChanegeSensitive();
    for (const char* part : {"SensitivePanel", "ConfirmBtn", "BackBtn"})  // the panel starts folded away
        SetVisible(part, true);
}

void SensitivityWnd::OnIngameSettingClose() {
    UIRoot::Instance().ShowMainMenu(true);
    UIRoot::Instance().ShowResourceBar(true);
    Close();
}
