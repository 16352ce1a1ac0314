#pragma once

#include "Framework/Windows/IWindow.h"

class SearchWords;

/// What the searches for songs and for files share: a box whose every change rebuilds the rows under it.
class SearchScreen : public IWindow {
public:
    void Search(std::string_view str);

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    /// Collects the matches, and gives the kinds of the rows; see `SearchResultList`.
    virtual std::vector<int> FindRows(const SearchWords& words) = 0;
    virtual void BindMatch(Object& card, int match) = 0;
    virtual void OnClickClose() = 0;
};
