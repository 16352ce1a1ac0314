#pragma once

#include <array>
#include <map>
#include <string>

namespace Content {

inline constexpr int kLaneCount = 5;

/// One moment of a track, in the codes that the game reads.
struct NoteRow {
    using Lanes = std::array<int, kLaneCount>;

    int HairColor = 1;
    Lanes Line{};
    Lanes Movable{};
    Lanes Stair{};
    Lanes WingId{};
    bool IsStar = false;
    bool IsInSky = false;
    std::string Door;
    std::string Decorate;
    std::string SkyLine;
};

/// The rows by their time in milliseconds.
using NoteRows = std::map<int, NoteRow>;

std::string NoteFileText(const NoteRows& rows);

}  // namespace Content
