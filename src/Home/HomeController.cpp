/*
 * Sets up the home scene and links its objects with the home windows. The first frame closes the
 * preparation window, hides the resource bar, opens the rooms within the player's level and then
 * opens the home window. After that, other code reports the current room or a pressed area here,
 * and the controller passes it on to the windows.
 */
#include "Home/HomeController.h"

#include "Data/DataManager.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Windows/UIRoot.h"
#include "Home/Furniture.h"
#include "Home/HomeDataManager.h"
#include "Home/HomeSwitchStyle.h"
#include "Home/HomeWnd.h"
#include "Run/Looks/PlayerChangeSkin.h"
#include "Screens/Run/PrepareWnd.h"

REGISTER_COMPONENT(HomeController);

void HomeController::Describe(Engine::Fields<HomeController>& fields) {
    fields.Add("JoystickPanel", &HomeController::JoystickPanel)
        .Add("WalkerLooks", &HomeController::WalkerLooks)
        .Add("AwaitUnlockRoom", &HomeController::AwaitUnlockRoom);
}

void HomeController::ShowJoystick(bool shown) {
    if (Instance)
        Instance->JoystickPanel->SetActive(shown);
}

void HomeController::OnFirstFrame() {
    PrepareWnd::CloseIfOpen();
    UIRoot::Instance().ShowResourceBar(false);
    WalkerLooks->Init();

    const HomeDataManager& table = HomeDataManager::Instance();
    for (const auto& [room, areas] : table.MyHomeDataStruct) {
        // A player at level 5 clears "Room3" if row "3" asks for 5 or less; otherwise its blocker
        // stays.
        if (const HomeData* row = table.Find(room); row && DataManager::PlayerLevel >= row->lv)
            SetUnlockRoom("Room" + row->id);
    }
    GlobalFunc::OpenWnd<HomeWnd>();
}

void HomeController::OnDestroy() {
    // Closes what `OnFirstFrame` opened, and does nothing if that window is already gone.
    HomeWnd::CloseIfOpen();
}

void HomeController::SetCurrentRoomId(int roomId) {
    m_currentRoomId = roomId;
    // Checked first because `Instance()` would otherwise make a fresh, unopened window at each
    // call.
    if (HomeWnd::Exist()) {
        HomeWnd::Instance()->RefreshRoomTypeText();
        HomeWnd::Instance()->RefreshFurnitureUnlockCount(roomId);
    }
}

void HomeController::SetUnlockRoom(std::string_view roomName) {
    const auto blocker =
        std::ranges::find_if(AwaitUnlockRoom, [&](const Ref<Object>& each) { return each->Name() == roomName; });
    if (blocker != AwaitUnlockRoom.end())
        (*blocker)->SetActive(false);
}

void HomeController::SetHairCurrency(int count) {
    DataManager::HairCurrencyCount = count;
}

void HomeController::OpenStylePicker(Furniture& area) {
    // Set before the window opens, so the picker can already find its area.
    CurrentSelectedFurniture = &area;
    GlobalFunc::OpenWnd<HomeSwitchStyle>();
}
