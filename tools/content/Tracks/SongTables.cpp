/*
 * Turns the scores into the tab-separated text of two tables and checks them on the way.
 * SongTableText writes a row per score and takes its sort number from the count of ids seen so
 * far, so the order of the vector matters. ConfigTableText writes a row per region and looks up
 * the listed ids among the same scores. A broken rule ends the work through Fail on the data that
 * broke it.
 */
#include "content/Tracks/SongTables.h"

#include "Engine/Core/Fields.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <set>

namespace Content {
namespace {

constexpr int kSeasonalCard = 1225;
constexpr size_t kWeekdays = 7;

/// A table names its columns twice: for people, and for the game.
std::string Heading(std::string_view columns) {
    return fmt::format("{0}\n{0}\n", columns);
}

std::string SongRow(const Score& song, size_t sortId) {
    const auto chorus = std::ranges::find(song.Sections, "chorus", &Section::Name);
    if (chorus == song.Sections.end())
        song.Source.Fail("a song needs a section named chorus, which is its preview");
    const SongCard& card = song.Card;
    // The numbers pick arguments by place: {0}, the song's name, fills Cover, Note and File. The
    // order has to match the sixteen headings in SongTableText.
    return fmt::format("{1}\t{2}\t{3}\t{4}\t{5}\t{6}\t{7}\t{8}\t{0}\t{0}\t{0}\t{9:.2f}\t{10:.2f}\t{11}\t{12:d}\t{13}\n",
                       SongName(song.Source.File), card.Id, sortId, card.Title, card.Artist, card.Tag,
                       card.Seasonal ? kSeasonalCard : 0, card.UnlockType, card.Price, song.Seconds(chorus->FirstBar),
                       song.Seconds(chorus->FirstBar + chorus->BarCount), card.Difficulty, card.Hard, song.Tempo);
}

std::string IdList(const Engine::Data& list, const std::vector<Score>& songs) {
    const auto ids = list.As<std::vector<int>>();
    for (const int id : ids) {
        if (std::ranges::none_of(songs, [id](const Score& song) { return song.Card.Id == id; }))
            list.Fail("there is no song {}", id);
    }
    // Order and repeats are kept, so 3, 1, 3 becomes 3|1|3.
    return fmt::format("{}", fmt::join(ids, "|"));
}

}  // namespace

std::string SongTableText(const std::vector<Score>& songs) {
    std::string text = Heading("SongId\tSortId\tName\tAuthor\tRightUpTag\tCardType\tUnlockType\tUnlockNum\t"
                               "Cover\tNote\tFile\tTryStart\tTryEnd\tHard\tExistHardLevel\tBPM");
    std::set<int> ids;
    for (const Score& song : songs) {
        // The insert happens inside the test, so from here on ids.size() is this song's place,
        // counted from 1.
        if (song.Card.Id <= 0 || !ids.insert(song.Card.Id).second)
            song.Source.Fail("a song needs an id of its own, above 0");
        if (ids.size() == 1 && song.Card.UnlockType != 0)
            song.Source.Fail("the first song must be free");
        text += SongRow(song, ids.size());
    }
    return text;
}

std::string ConfigTableText(const Engine::Data& regions, const std::vector<Score>& songs) {
    std::string text = Heading("Region\tDailyList\tHotList");
    for (const auto& [language, lists] : regions.Entries()) {
        lists.AllowOnly({"hot", "daily"});
        // Exactly seven entries pass, but one song may fill several days, since IdList allows
        // repeats.
        if (lists.Require("daily").Items().size() != kWeekdays)
            lists["daily"].Fail("a week has {} days", kWeekdays);
        text +=
            fmt::format("{}\t{}\t{}\n", language, IdList(lists["daily"], songs), IdList(lists.Require("hot"), songs));
    }
    return text;
}

}  // namespace Content
