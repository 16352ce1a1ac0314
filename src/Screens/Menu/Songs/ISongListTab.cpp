/*
 * Fades the tab's label alone; other graphics keep their alpha.
 */
#include "Screens/Menu/Songs/ISongListTab.h"

REGISTER_COMPONENT(ISongListTab);

void ISongListTab::SetAlpha(float alpha) {
    Control<Engine::Text>("Text")->SetAlpha(alpha);
}
