/*
 * Turns the typed words into a column of rows, with matches first and popular songs below.
 * `FindRows` fills the rows and `m_matchList` together, and `BindMatch` later draws a card from
 * that list. Leaving the search brings the song list back.
 */
#include "Screens/Menu/SearchWnd.h"

#include "Data/SongDataManager.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Ui.h"
#include "Framework/App/GlobalFunc.h"
#include "Screens/Menu/SongListWnd.h"
#include "Screens/Menu/Songs/NormalSongCard.h"
#include "Screens/Menu/Songs/SearchWords.h"

namespace {

// Only `kSong` rows have an entry in `m_matchList`; the header and the notice stand for no song.
enum RowKind { kSong, kPopularHeader, kNoMatchNotice };

constexpr std::size_t kMostPopular = 6;

bool IsListed(const SongData& song) {
    return song.UnlockType != SongData::kHiddenLock;
}

}  // namespace

std::vector<SongData*> SearchWnd::GetMostPopularList() {
    std::vector<SongData*> popular;
    // Appends wanted songs until there are six and skips those already taken, so the order of the
    // passes below sets their priority. With two locked hot songs and three other locked ones, the
    // last pass adds a single unlocked hot song.
    const auto take = [&](const std::vector<SongData*>& songs, bool (*isWanted)(const SongData&)) {
        for (SongData* song : songs) {
            if (popular.size() < kMostPopular && isWanted(*song) && std::ranges::count(popular, song) == 0)
                popular.push_back(song);
        }
    };
    const std::vector<SongData*> hot = SongDataManager::Instance().GetTabSongs(SONGTYPE::HOT);
    take(hot, [](const SongData& song) { return !song.IsUnLock(); });
    take(SongDataManager::Instance().GetSongs(),
         [](const SongData& song) { return !song.IsUnLock() && IsListed(song); });
    take(hot, [](const SongData&) { return true; });
    return popular;
}

std::vector<int> SearchWnd::FindRows(const SearchWords& words) {
    m_matchList.clear();
    for (SongData* song : SongDataManager::Instance().GetSongs()) {
        if (!words.IsEmpty() && IsListed(*song) && (words.AnyOccursIn(song->Name) || words.AnyOccursIn(song->Author)))
            m_matchList.push_back(song);
    }

    // Two matches give two song rows, the header and the popular songs. Words without a match put
    // the notice first; with no words there is neither match nor notice.
    std::vector<int> rows(m_matchList.size(), kSong);
    if (rows.empty() && !words.IsEmpty())
        rows.push_back(kNoMatchNotice);
    rows.push_back(kPopularHeader);
    for (SongData* song : GetMostPopularList()) {
        m_matchList.push_back(song);
        rows.push_back(kSong);
    }
    return rows;
}

void SearchWnd::BindMatch(Object& card, int match) {
    card.Require<NormalSongCard>().SetSongData(m_matchList[match]);
}

void SearchWnd::OnClickClose() {
    if (SongListWnd::Exist())
        SongListWnd::Instance()->CheckMySongOn();
    // The close waits for the next frame, so the song list is asked to open before this window
    // goes.
    Engine::Delay(this, 0, [this] { Close(); });
    GlobalFunc::OpenWnd<SongListWnd>();
}

void SearchWnd::FadeClose(bool needClose, Callback<> fadeOverFunc) {
    if (!WndObject())
        return;
    CanvasGroup().BlocksRaycasts = false;
    // Drops the selection, so that the search field no longer receives keys.
    Engine::Ui::Select(nullptr);
    IWindow::FadeClose(needClose, std::move(fadeOverFunc));
}
