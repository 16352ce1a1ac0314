#pragma once

#include "Framework/Windows/Window.h"
#include "Screens/Menu/Songs/SearchScreen.h"

class SongData;

/// Finds songs by words of their name or author, and offers popular ones below the matches.
class SearchWnd : public Window<SearchWnd, SearchScreen> {
public:
    /// At most six: the locked hot songs, then other locked ones, then the rest of the hot list.
    static std::vector<SongData*> GetMostPopularList();

    /// It takes neither taps nor keys as it fades.
    void FadeClose(bool needClose, Callback<> fadeOverFunc = {}) override;

private:
    std::vector<int> FindRows(const SearchWords& words) override;
    void BindMatch(Object& card, int match) override;
    void OnClickClose() override;

    std::vector<SongData*> m_matchList;  // the matches, then the popular songs
};
