/*
 * Shows its object during the festival and swaps two images every second.
 */
#include "Screens/Menu/Festival.h"

#include "Data/DataManager.h"
#include "Engine/Ui/Image.h"
#include "Screens/Menu/SongListWnd.h"
#include "Screens/Run/SettlementWnd.h"

REGISTER_COMPONENT(Festival);

void Festival::Describe(Engine::Fields<Festival>& fields) {
    fields.Add("FestivalLight", &Festival::FestivalLight);
}

void Festival::OnFirstFrame() {
    Self().SetActive(DataManager::ThisLaunch->isFestival);
    if (FestivalLight.size() > 1)
        Engine::Launch(this, SwitchLight());
}

Engine::Routine Festival::SwitchLight() {
    // The first swap, after a second, turns image 0 off and image 1 on. Further images are left
    // alone.
    for (int lit = 0; SongListWnd::Exist() || SettlementWnd::Exist(); lit = 1 - lit) {
        co_await Engine::Seconds(1);
        FestivalLight[lit]->SetEnabled(false);
        FestivalLight[1 - lit]->SetEnabled(true);
    }
}
