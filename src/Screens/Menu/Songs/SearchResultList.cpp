/*
 * Lays out rows of mixed kinds by showing one child of each cell and giving the cell that child's
 * size.
 */
#include "Screens/Menu/Songs/SearchResultList.h"

REGISTER_COMPONENT(SearchResultList);

void SearchResultList::SetRows(std::vector<int> kinds) {
    m_kinds = std::move(kinds);
    ResetItems(std::ssize(m_kinds));
    ScrollTo(0);
}

void SearchResultList::BindCell(Object& cell, int index) {
    Object& shown = cell.Child(m_kinds[index]);
    for (const Ref<Object>& child : cell.Children())
        child->SetActive(&*child == &shown);
    cell.Require<Engine::RectTransform>().SetSize(shown.Require<Engine::RectTransform>().Size());
    // Counts the matches above this row: with kinds 1, 0, 2, 0, row 3 is match 1.
    if (m_kinds[index] == 0)
        BindMatch(shown, std::count(m_kinds.begin(), m_kinds.begin() + index, 0));
}
