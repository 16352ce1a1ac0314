/*
 * Writes the rows of a track as tab-separated text under two heading lines, in rising time, as the
 * map keeps them.
 */
#include "content/Tracks/NoteFile.h"

#include <fmt/ranges.h>

namespace Content {
namespace {

std::string Joined(const NoteRow::Lanes& lanes) {
    return fmt::format("{}", fmt::join(lanes, ","));
}

// Lanes that are all zero leave the cell empty; with a 2 in the third lane it reads 0,0,2,0,0.
std::string JoinedIfAny(const NoteRow::Lanes& lanes) {
    return lanes == NoteRow::Lanes{} ? "" : Joined(lanes);
}

}  // namespace

std::string NoteFileText(const NoteRows& rows) {
    std::string text =
        "ms\tcolour\tlanes\tplatform\tstar\tstairs\tgates\tdecorations\tin the sky\tsky road\twings\n"
        "StartTime\tHairColor\tLine\tmovable\tprogress\tStair\tdoor\tdecorate\tLineType\tSkyLine\tWingId\n";
    for (const auto& [time, row] : rows) {
        // The arguments must follow the order of the headings; {:d} writes a bool as 1 or 0.
        text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{:d}\t{}\t{}\n", time, row.HairColor, Joined(row.Line),
                            JoinedIfAny(row.Movable), row.IsStar ? "star" : "", JoinedIfAny(row.Stair), row.Door,
                            row.Decorate, row.IsInSky, row.SkyLine, JoinedIfAny(row.WingId));
    }
    return text;
}

}  // namespace Content
