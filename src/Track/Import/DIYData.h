#pragma once

#include <string>

/// What is stored about an imported song, besides its note file.
struct DIYData {
    std::string songName;  // the audio file's, without folder and extension
    int songId = 0;
    std::string audioPath;  // "file://" and a path
    std::string noteName;
    int speed = 0;
    int type = 0;
    std::string videoId;

    void WriteToPresis() const;
    /// Fills the record of the song of that name.
    void GetFromPresis(const std::string& name);
};
