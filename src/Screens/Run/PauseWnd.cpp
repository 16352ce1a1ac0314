#include "Screens/Run/PauseWnd.h"

#include "Run/GameManager.h"

void PauseWnd::OnOpen() {
    OnPress("StartBtn", [this] {
        GameManager::Instance().GameContinue();
        Close();
    });
}
