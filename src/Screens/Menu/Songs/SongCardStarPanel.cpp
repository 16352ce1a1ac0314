/*
 * Lights the stars from the left of the list: with 2, indexes 0 and 1 are on and the rest off.
 */
#include "Screens/Menu/Songs/SongCardStarPanel.h"

REGISTER_COMPONENT(SongCardStarPanel);

void SongCardStarPanel::Describe(Engine::Fields<SongCardStarPanel>& fields) {
    fields.Add("Stars", &SongCardStarPanel::m_starEnableArr);
}

void SongCardStarPanel::SetStarNum(int num) {
    for (int index = 0; index < std::ssize(m_starEnableArr); ++index)
        m_starEnableArr[index]->SetActive(index < num);
}
