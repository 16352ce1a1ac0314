/*
 * Shows the version and links to the privacy and terms pages, with the main menu hidden for as
 * long as the window is open.
 */
#include "Screens/Menu/Settings/AboutUsWnd.h"

#include "Engine/Host/Device.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Windows/UIRoot.h"

// Instantiates the window template for this class in this source file.
template class ZorvikFramework::Window<AboutUsWnd>;

void AboutUsWnd::OnOpen() {
    UIRoot::Instance().ShowMainMenu(false);
    WinStyle += WindowStyle::Background | WindowStyle::HideResources;
    SetText("Version/CurrentVersion", Engine::Device::AppVersion());
    OnClick("Privacy", GlobalFunc::Privacy);
    OnClick("TermOfService", GlobalFunc::TermOfService);
    OnClick("CloseBtn", [this] {
        UIRoot::Instance().ShowResourceBar(true);
        Close();
    });
}

void AboutUsWnd::OnClose() {
    UIRoot::Instance().ShowMainMenu(true);
}
