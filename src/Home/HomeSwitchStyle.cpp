/*
 * Fills the style picker for the selected area and keeps the joystick hidden while the picker is
 * open. The list is built again each time the window is shown, so it follows a change of
 * selection.
 */
#include "Home/HomeSwitchStyle.h"

#include "Engine/Core/Strings.h"
#include "Home/Furniture.h"
#include "Home/HomeController.h"
#include "Home/HomeDataManager.h"
#include "Home/HomeWnd.h"
#include "Home/SwitchStyleItem.h"

void HomeSwitchStyle::OnOpen() {
    for (const char* button : {"CloseBtn", "Bg"})
        OnClick(button, [this] { Close(); });
    ShowFurnitureStyleList();
    HomeController::ShowJoystick(false);
}

void HomeSwitchStyle::ShowFurnitureStyleList() {
    const Ref<Furniture> area = HomeController::Instance ? HomeController::Instance->CurrentSelectedFurniture : nullptr;
    if (!area)
        return;
    const auto& stylesByArea = HomeDataManager::Instance().MyHomeDataStruct2;
    // An id that is not a number is looked up as 0. An area without an entry leaves the entries as
    // they are.
    const auto styles = stylesByArea.find(Engine::Parse<int>(area->Id()).value_or(0));
    if (styles == stylesByArea.end())
        return;

    const Ref<Object> container = Control("SwitchStyleContainer");
    // Styles go to the children in table order, because an item takes its sibling index as its
    // style index. The container needs at least as many children as there are styles.
    for (int index = 0; const std::string& style : styles->second) {
        auto& entry = container->Child(index++).Require<SwitchStyleItem>();
        entry.Self().SetActive(true);
        entry.FurnitureId = style;
        entry.ShowFurnitureStyle(*area->Row());
    }
}

void HomeSwitchStyle::Close() {
    HomeController::ShowJoystick(true);
    if (HomeWnd::Exist() && HomeController::Instance)
        HomeWnd::Instance()->RefreshFurnitureUnlockCount(HomeController::Instance->CurrentRoomId());
    Window::Close();
}
