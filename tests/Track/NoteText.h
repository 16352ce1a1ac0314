/*
 * Writes note rows as the tab-separated text that NoteReader takes, so that tests can state just
 * the cells they care about.
 */
#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Engine/Core/Strings.h"

#include <algorithm>
#include <array>

/// A note file from rows such as "2000 Line=0,1101,0,0,0 progress=star": a time, then the cells that are not empty.
inline std::string NoteText(const std::vector<std::string>& rows) {
    // A name's index here is also the index of its cell, so the heading and the rows share one
    // order.
    static constexpr std::array<std::string_view, 11> kColumns{"StartTime", "HairColor", "Line",  "movable",
                                                               "progress",  "Stair",     "door",  "decorate",
                                                               "LineType",  "SkyLine",   "WingId"};
    std::string text = fmt::format("titles\n{}\n", fmt::join(kColumns, "\t"));
    for (const std::string& row : rows) {
        std::array<std::string, kColumns.size()> cells;
        for (const std::string& word : Engine::Split("StartTime=" + row, ' ')) {
            const std::vector<std::string> cell = Engine::Split(word, '=');
            // A name that is not a column gives the index 11, past the last cell, and at() throws.
            cells.at(std::ranges::find(kColumns, cell.at(0)) - kColumns.begin()) = cell.at(1);
        }
        text += fmt::format("{}\n", fmt::join(cells, "\t"));
    }
    return text;
}
