/*
 * Splits a song's file name into title and artist and builds the new names and the table row from
 * them. Title and artist keep their underscores for use in file names; spaces and capitals are
 * made only for the row's cells.
 */
#include "DevTools/TempSongData.h"

#include "Engine/Core/Strings.h"

#include <fmt/format.h>

using Engine::ReplaceAll;

namespace {

/// A word in capitals is taken for an abbreviation, and stays.
std::string TitleCase(const std::string& text) {
    std::string result = text;
    // Bytes from 0x80 up count as letters, so a UTF-8 character does not split a word; the
    // apostrophe keeps "don't" in one piece.
    const auto isLetter = [](unsigned char c) { return std::isalpha(c) || c == '\'' || c >= 0x80; };
    for (auto word = result.begin(); (word = std::find_if(word, result.end(), isLetter)) != result.end();) {
        const auto end = std::find_if_not(word, result.end(), isLetter);
        if (std::any_of(word, end, [](unsigned char c) { return std::islower(c); })) {
            // Written back over the same bytes, so the lowered word must keep its length.
            std::ranges::copy(Engine::ToLower(std::string(word, end)), word);
            *word = static_cast<char>(std::toupper(static_cast<unsigned char>(*word)));
        }
        word = end;
    }
    return result;
}

}  // namespace

std::optional<TempSongData> TempSongData::FromFileName(int id, const std::string& fileName) {
    constexpr std::string_view kBy = " by ";
    const std::size_t by = fileName.find(kBy);
    if (by == fileName.npos)
        return std::nullopt;
    std::string artist = fileName.substr(by + kBy.size());
    // The longer ending goes first, or " Artlist" would remain. Anything after a second " by " is
    // dropped.
    artist = ReplaceAll(ReplaceAll(artist.substr(0, artist.find(kBy)), " Artlist.mp3", ""), ".mp3", "");
    return TempSongData{id, ReplaceAll(fileName.substr(0, by), "-", "_"), ReplaceAll(artist, "-", "_")};
}

std::string TempSongData::NoteName() const {
    return fmt::format("{}_{}_BY_{}", Id, Title, Artist);
}

int TempSongData::Difficulty() const {
    // 151 gives 4, 135 to 150 give 3, and 134 gives 2.
    return noteNumPerMinutes > 150 ? 4 : noteNumPerMinutes >= 135 ? 3 : 2;
}

std::string TempSongData::songDataStr() const {
    // "__" has to become "&" before single underscores become spaces: "A__B" gives "A&B", and not
    // two spaces.
    return fmt::format(
        "{0}\t\t-sortid+\t0\t{1}\t{2}\t{0}\t1\t0\t0\t0\t0\t1\t800\t0\t{3}\t2003_net\t0\t0\t15\t{3}\t\t\t25\t"
        "{4}\t{5}\t0\t0\t200\t0\t0\t0\t200\t",
        Id, TitleCase(ReplaceAll(Title, "_", " ")), TitleCase(ReplaceAll(ReplaceAll(Artist, "__", "&"), "_", " ")),
        NoteName(), Difficulty(), noteNumPerMinutes);
}
