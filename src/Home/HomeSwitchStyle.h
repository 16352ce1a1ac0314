#pragma once

#include "Framework/Windows/Window.h"

struct HomeData;

/// Lists the furniture styles of `HomeController::CurrentSelectedFurniture`.
class HomeSwitchStyle : public Window<HomeSwitchStyle> {
public:
    /// Raised with the style that was chosen and its area.
    Engine::Signal<int, const HomeData&> RefreshButtonsState;

    void ShowFurnitureStyleList();
    void Close() override;

private:
    void OnOpen() override;
    /// A pad under her feet may unlock, and select, another area while the picker is open.
    void OnShow() override { ShowFurnitureStyleList(); }
};
