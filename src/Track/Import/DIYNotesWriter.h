#pragma once

#include "Track/RingData.h"

#include <filesystem>
#include <vector>

/// Writes ring rows as the note file of an imported song.
struct DIYNotesWriter {
    /// The rows of the last file.
    static inline int noteNum = 0;

    /// On failure, a file of that name that was there before stays whole.
    [[nodiscard]] static bool write(const std::string& name, const std::vector<RingData>& noteDatas,
                                    const std::filesystem::path& txtPath);
};
