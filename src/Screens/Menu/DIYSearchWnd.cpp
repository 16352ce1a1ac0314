/*
 * Searches the scanned audio files and shows the matches as cards. FindRows fills m_matchList and
 * returns a kind for each row, and BindMatch later finds a match by its index. The song list is
 * hidden meanwhile.
 */
#include "Screens/Menu/DIYSearchWnd.h"

#include "Data/SongDataManager.h"
#include "Screens/Menu/SongListWnd.h"
#include "Screens/Menu/Songs/DIYSongCard.h"
#include "Screens/Menu/Songs/SearchWords.h"
#include "Services/Analytics/AnalyticHelper.h"

namespace {

enum RowKind { kFile, kNoMatchNotice };

}  // namespace

void DIYSearchWnd::OnOpen() {
    // Scanning comes first, so that the notice below is judged by its result.
    SongDataManager::Instance().ScanningSongs();
    SearchScreen::OnOpen();
    SetVisible("NoFiles", SongDataManager::Instance().songsDIY.empty());
    AnalyticHelper::FireEvent("show_scanning");
    if (SongListWnd::Exist())
        SongListWnd::Instance()->Hide();
}

void DIYSearchWnd::OnClose() {
    SearchScreen::OnClose();
    if (SongListWnd::Exist() && !SongListWnd::Instance()->IsLeaving())
        SongListWnd::Instance()->Show();
}

// Three matches give three file rows. No match gives one notice, or no rows if nothing was typed.
std::vector<int> DIYSearchWnd::FindRows(const SearchWords& words) {
    m_matchList.clear();
    for (const auto& [name, path] : SongDataManager::Instance().songsDIY) {
        if (words.AnyOccursIn(name))
            m_matchList.emplace_back().Name = path;
    }
    if (m_matchList.empty() && !words.IsEmpty())
        return {kNoMatchNotice};
    return std::vector<int>(m_matchList.size(), kFile);
}

void DIYSearchWnd::BindMatch(Object& card, int match) {
    Ref<DIYSongCard>& item = m_cards[card.Id()];
    if (!item)
        item = UIItem::Wrap<DIYSongCard>(card);
    // This pointer holds until the next search refills the list.
    item->SetTableItem(&m_matchList[match]);
}
