/*
 * Shows the room's name, its furnishing count and the balance, and runs the one-time guides. Other
 * home classes call the refresh methods after a change, since the texts do not follow the data by
 * themselves. The count refresh also detects a finished room and opens its celebration.
 */
#include "Home/HomeWnd.h"

#include "Data/DataManager.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Ui.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/UILocalization.h"
#include "Home/HomeController.h"
#include "Home/HomeDataManager.h"
#include "Home/PopupWnd.h"
#include "Run/GameManager.h"
#include "Services/Analytics/AnalyticDataHelper.h"

namespace {

constexpr int kFirstRoom = 1;
constexpr int kFirstArea = 101;

// Falls back to the first room while there is no HomeController.
int CurrentRoom() {
    return HomeController::Instance ? HomeController::Instance->CurrentRoomId() : kFirstRoom;
}

}  // namespace

void HomeWnd::OnOpen() {
    SetText("unlcokSongsCount", DataManager::PlayerLevel.Get());
    OnClick("LeaveBtn", [this] { Leave(); });
    ShowOpeningGuide();
    RefreshRoomTypeText();
    AnalyticDataHelper::SetPageShow("Home");
    RefreshFurnitureUnlockCount(kFirstRoom);
    RefreshHairCurrencyText();
}

void HomeWnd::Leave() {
    AnalyticDataHelper::Track("home_quit_click");
    Engine::Scene::Load("Game");
    Close();
}

void HomeWnd::RefreshRoomTypeText() {
    SetText("RoomType", UILocalization::Name(fmt::format("home_room_{}", CurrentRoom())));
}

void HomeWnd::RefreshHairCurrencyText() {
    SetText("HairCurrencyText", DataManager::HairCurrencyCount.Get());
}

void HomeWnd::RefreshFurnitureUnlockCount(int roomid) {
    const auto [unlocked, total] = HomeDataManager::Instance().GetFurnitureUnlockCountAndAllCount(roomid);
    SetText("FurnitureUnlockCount", fmt::format("{}/{}", unlocked, total));

    GameManager& game = GameManager::Instance();
    // The room is marked as unlocked before the popup opens, so later refreshes with a full count
    // stay quiet. At 4 of 5 only the text changes; at 5 of 5 a room still locked is celebrated.
    if (unlocked == total && game.GetRoomIsLock(CurrentRoom())) {
        game.SetRoomUnLock(CurrentRoom());
        GlobalFunc::OpenWnd<PopupWnd>()->Celebrate(CurrentRoom());
    }
}

void HomeWnd::ShowOpeningGuide() {
    const GameManager& game = GameManager::Instance();
    const HomeData* firstArea = HomeDataManager::Instance().Find(kFirstArea);
    // At most one guide opens here, and the walk guide goes first. The style guide also needs the
    // row of area 101 to exist and be unlocked.
    if (game.GetGuide(kWalkGuide)) {
        const Ref<Engine::Button> leave = Control<Engine::Button>("LeaveBtn");
        // The way out stays shut until the walk guide has been dismissed.
        leave->Interactable = false;
        ShowGuide(kWalkGuide, [leave] { leave->Interactable = true; });
    } else if (game.GetGuide(kStyleGuide) && firstArea && firstArea->IsUnLock()) {
        ShowGuide(kStyleGuide, [] {});
    }
}

void HomeWnd::ShowGuide3() {
    ShowGuide(kEarnGuide, [] { Engine::Scene::Load("Game"); });
}

// The guide's number picks its controls by name: kEarnGuide is 3, so it uses GuideHole3 and
// Guide3Button.
void HomeWnd::ShowGuide(Guide guide, std::function<void()> onDismissed) {
    const int number = guide;
    const Ref<Object> overlay = Control(fmt::format("GuideHole{}", number));
    // Recorded when the guide appears, not when it is dismissed.
    GameManager::Instance().SetGuide(number);
    HomeController::ShowJoystick(false);
    overlay->SetActive(true);
    OnClick(fmt::format("Guide{}Button", number), [overlay, onDismissed] {
        overlay->SetActive(false);
        HomeController::ShowJoystick(true);
        // Runs last, since it may load another scene.
        onDismissed();
    });
}

bool HomeWnd::IsPointerOverUIObject(Vec2 screenPosition) {
    return bool(Engine::Ui::HitTest(screenPosition));
}
