#pragma once

#include "Engine/Ui/RecyclingList.h"
#include "Framework/Framework.h"

/// The rows under a search box. A cell has a child for each kind of row; it shows one, and is as high as that.
class SearchResultList : public Engine::RecyclingList {
public:
    /// Fills the first child of a cell with the match of that number.
    Callback<Object&, int> BindMatch;

    /// A row's kind is the number of its child; those of kind 0 are the matches, in turn.
    void SetRows(std::vector<int> kinds);

private:
    void BindCell(Object& cell, int index) override;

    std::vector<int> m_kinds;
};
