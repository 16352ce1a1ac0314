/*
 * Asks ATTManager for its message when the start screen opens, then fits the background to a
 * tablet.
 */
#include "Screens/Run/StartUpWnd.h"

#include "Engine/Ui/RectTransform.h"
#include "Framework/Core/Utils.h"
#include "Services/Platform/ATTManager.h"

namespace {

constexpr float kPadBackgroundY = -57;

}  // namespace

void StartUpWnd::OnOpen() {
    ATTManager::ShowPopMessage();
    CheckPad();
}

// The picture keeps its shape, across the whole width of the screen.
void StartUpWnd::CheckPad() {
    if (!Utils::IsPad())
        return;
    const Ref<Engine::RectTransform> background = Control<Engine::RectTransform>("Bg");
    const float screenWidth = WndObject()->Require<Engine::RectTransform>().Width();
    // One factor for both sides: a picture 1000 by 500 on a screen 1500 wide becomes 1500 by 750.
    background->SetSize(background->Size() * (screenWidth / background->Width()));
    background->SetAnchoredPosition({0, kPadBackgroundY});
}
