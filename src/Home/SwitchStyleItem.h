#pragma once

#include "Framework/Windows/UIWidget.h"

class Furniture;
struct HomeData;

/// One style in the picker: its picture, and the one button that uses, buys or earns it. Its place among its siblings
/// is the style's index.
class SwitchStyleItem : public UIWidget {
public:
    std::string FurnitureId;

    void ShowFurnitureStyle(const HomeData& area);
    void SetButtonsState(const HomeData& area);
    void HideButtons();
    /// Makes the area show that style, and closes the picker.
    static void SwitchGo(Furniture& area, int selectIndex);

private:
    void OnFirstFrame() override;

    HomeData& Style() const;
    void Use();
    void Buy();
    void WatchAd();
};
