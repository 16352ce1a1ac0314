/*
 * Plays a cheer and shows the finished room's picture; either of two buttons closes the window.
 */
#include "Home/PopupWnd.h"

#include "Engine/Ui/Image.h"
#include "Framework/Core/SoundManager.h"
#include "Framework/Core/SpriteManager.h"

void PopupWnd::OnOpen() {
    for (const char* button : {"CloseBtn", "ContinueBtn"})
        OnClick(button, [this] { Close(); });
}

// Call it on an open window, because it fills the Img control.
void PopupWnd::Celebrate(int roomId) {
    SoundManager::Instance().PlaySound("cheer");
    SpriteManager::Instance().SetUnlockHomeAreaImage(Control<Engine::Image>("Img"), std::to_string(roomId));
}
