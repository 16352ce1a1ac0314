#pragma once

#include "Framework/Core/TableColumns.h"

#include <string>

/// One moment of a song's track: what stands on the five lanes, and what else begins there.
/// Lists are joined by ","; lane i lies at x = i - 2.
struct NoteData {
    float StartTime = 0;  // ms from the start of the song; the last row's is the song's end
    int HairColor = 0;    // of the row's hair pickups
    int LineType = 0;     // 1: the items stand on the sky line

    std::string Line;      // an `EItemType` code for each lane, 0 for nothing
    std::string movable;   // 1701 for each lane with a tile of the moving platform
    std::string progress;  // "star" marks a progress star
    std::string Stair;     // a stair code for each lane; a section runs from 1501 to 1505
    std::string door;      // left and right gate: code_colour_calculation_number, or code_first_later for a look
    std::string decorate;  // left and right `EDecorateType`
    std::string SkyLine;   // a lane mask such as "01110"; such rows come in pairs that open and close a sky line
    std::string WingId;    // for each lane, the wings that its wing pickup gives

    // Columns that note files may carry and the track does not read.
    int Type = 0, IsStart = 0, AIHairColor = 0, EffectType = 0, SoundEffect = 0;
    int Line1 = 0, Line2 = 0, Line3 = 0, Line4 = 0;

    int Key() const { return 0; }
    bool IsOnSkyLine() const { return LineType == 1; }

    static void Describe(ZorvikFramework::TableColumns<NoteData>& columns);
};
