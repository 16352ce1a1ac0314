/*
 * Runs one area of the home, from locked, through its purchase pad, to furnished. On the first
 * frame it shows either the chosen style or the pad, then listens for presses and for unlocks
 * elsewhere. The lock, the payment and the chosen style are read from the stored entries of its
 * row, so the methods share no fields of their own.
 */
#include "Home/Furniture.h"

#include "Engine/Core/Strings.h"
#include "Engine/Physics/Pressable.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/Ui/Ui.h"
#include "Home/HomeController.h"
#include "Home/HomeDataManager.h"
#include "Home/HomeWnd.h"

REGISTER_COMPONENT(Furniture);

HomeData* Furniture::Row() const {
    return HomeDataManager::Instance().Find(Id());
}

void Furniture::OnFirstFrame() {
    // Without a row no listener is attached, which is why the handlers may dereference `Row()`.
    if (!Row())
        return;
    HomeController::Instance->RefreshUnlockArea.Add(this, [this] { ShowUnlockArea(); });
    Self().Require<Engine::Pressable>().OnPress.Add(this, [this] { OnPressed(); });
    if (Row()->IsUnLock())
        ChosenStyle().SetActive(true);
    else
        ShowUnlockArea();
}

void Furniture::OnPressed() {
    // A press that lands on the UI must not also open the picker for the area behind it.
    if (Engine::Ui::IsPointerOverUi() || !Row()->IsUnLock())
        return;
    HomeController::Instance->OpenStylePicker(*this);
    HomeWnd::Instance()->HideGuide2();
}

void Furniture::ShowUnlockArea() {
    const HomeData& row = *Row();
    if (row.type == HomeData::kFree)
        return;

    bool isNext = !row.IsUnLock();
    // An id ending in 1 waits for no other area. Otherwise the number before must be unlocked:
    // "103" shows its pad only once "102" is. If that row is missing, the pad is left as it is.
    if (!Id().ends_with('1')) {
        const HomeData* previous = HomeDataManager::Instance().Find(Engine::Parse<int>(Id()).value_or(0) - 1);
        if (!previous)
            return;
        isNext = isNext && previous->IsUnLock();
    }
    if (isNext)
        SetMeshProText(row);
    Pad().SetActive(isNext);
}

void Furniture::SetMeshProText(const HomeData& row) {
    const bool isByAd = row.type == HomeData::kAd;
    Pad().Require("Haircoin").SetActive(!isByAd);
    Pad().Require("Adv_icon").SetActive(isByAd);
    // With a price of 500 and 200 paid, the pad reads "300" and is filled to 0.4.
    Pad().Require("Area").Require<Engine::TextMesh>().SetText(isByAd ? "adv" : std::to_string(row.RemainingPrice()));
    SetPadFill(isByAd ? 0 : row.PaidShare());
}

void Furniture::SetPadFill(float share) {
    Pad().Require("Count").Require<Engine::MeshRenderer>().Properties.SetFloat("_Progress", share);
}

// This does not raise `RefreshUnlockArea`, so the next area's pad needs that signal from
// elsewhere.
void Furniture::Furnish() {
    Row()->SetIsUnLock(true);
    ChosenStyle().SetActive(true);
    Pad().SetActive(false);
}

void Furniture::SwitchFurnitureStyleForIndex(int index) {
    if (index == Row()->CurrentAreaUseFurnitureIndex().Get())
        return;
    // The old style is hidden before the new index is stored, because `ChosenStyle` looks the
    // child up by the stored index.
    ChosenStyle().SetActive(false);
    Setlock(Id(), index);
    ChosenStyle().SetActive(true);
}

void Furniture::Setlock(const std::string& id, int index) {
    if (HomeData* row = HomeDataManager::Instance().Find(id))
        row->CurrentAreaUseFurnitureIndex() = index;
}

Object& Furniture::ChosenStyle() const {
    return Self().Child(Row()->CurrentAreaUseFurnitureIndex());
}
