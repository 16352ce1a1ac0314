#pragma once

#include "Data/SongData.h"
#include "Framework/Windows/Window.h"
#include "Screens/Menu/Songs/SearchScreen.h"

#include <map>

class DIYSongCard;

/// Finds the device's audio files by name, for import.
class DIYSearchWnd : public Window<DIYSearchWnd, SearchScreen> {
private:
    void OnOpen() override;
    void OnClose() override;
    std::vector<int> FindRows(const SearchWords& words) override;
    void BindMatch(Object& card, int match) override;
    void OnClickClose() override { Close(); }

    std::vector<SongData> m_matchList;                  // each named by its file's path
    std::map<std::uint64_t, Ref<DIYSongCard>> m_cards;  // by their objects
};
