#pragma once

#include "Framework/Windows/Window.h"

/// The HUD of the home: the room and how far it is furnished, the balance, the way out, and three one-time guides.
class HomeWnd : public Window<HomeWnd> {
public:
    enum Guide { kWalkGuide = 1, kStyleGuide, kEarnGuide };

    void RefreshRoomTypeText();
    void RefreshHairCurrencyText();
    /// Also celebrates the current room, the first time that the count is full.
    void RefreshFurnitureUnlockCount(int roomid);
    void HideGuide2() { SetVisible("GuideHole2", false); }
    /// Sends the player to earn hair currency.
    void ShowGuide3();
    static bool IsPointerOverUIObject(Vec2 screenPosition);

private:
    void OnOpen() override;

    void Leave();
    void ShowOpeningGuide();
    void ShowGuide(Guide guide, std::function<void()> onDismissed);
};
