#pragma once

#include "Framework/Windows/UIItem.h"

class UIMainMenuToggle;

/// A bottom menu that switches between the song list, the character shop and the settings.
class UIMainMenu : public UIItem {
public:
    void CheckShopRedpoint();

private:
    void Initialize() override;
    Ref<UIMainMenuToggle> WireTab(const Ref<Object>& tab, void (*open)());

    Ref<UIMainMenuToggle> m_shopToggle;  // the template may leave it out
};
