#pragma once

#include <optional>
#include <string>

/// A new row of the song table, as the import tool proposes it.
struct TempSongData {
    int Id = 0;
    std::string Title;   // as in the file's name, with "_" for "-"
    std::string Artist;  // likewise; "__" joins two artists
    int noteNumPerMinutes = 0;

    /// From "Night-Sky by Some-Band Artlist.mp3"; none for a name of another form.
    static std::optional<TempSongData> FromFileName(int id, const std::string& fileName);

    /// The name of its audio and note files.
    std::string NoteName() const;
    int Difficulty() const;
    /// The 33 cells, each followed by a tab. The sort id is left for whoever pastes the rows.
    std::string songDataStr() const;
};
