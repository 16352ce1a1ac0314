/*
 * Checks the rows that RingRowComposer makes from onset times and the file that DIYNotesWriter
 * makes from those rows. Compose marks the onsets in a frame array and hands it over; Every
 * supplies a steady beat. The writer's test also reads its file back through NoteReader, which
 * ties the two formats together.
 */
#include "Track/Import/RingRowComposer.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Strings.h"
#include "Support/TempFolder.h"
#include "Track/Import/DIYNotesWriter.h"
#include "Track/NoteReader.h"

#include <gtest/gtest.h>

namespace {

// A power of two, so the times used here divide into whole frames without rounding: 0.5 s is frame
// 16.
constexpr double kFrame = 1.0 / 32;

std::vector<RingData> Compose(const std::vector<double>& onsets, double length) {
    // Onsets must lie before the length, as the array has no frame for the end itself: 51.5 s
    // gives frames 0 to 1647.
    OnsetFrames frames{std::vector<bool>(length / kFrame), kFrame, length};
    for (const double time : onsets)
        frames.HasOnset[time / kFrame] = true;
    return RingRowComposer::Compose(frames);
}

// Leaves out `to` itself, so it can be the song's length.
std::vector<double> Every(double gap, double from, double to) {
    std::vector<double> times;
    for (double time = from; time < to; time += gap)
        times.push_back(time);
    return times;
}

// Counts the lanes with that code, 0 to 3; Line0 is not looked at.
int Holds(const RingData& row, int code) {
    return (row.Line1 == code) + (row.Line2 == code) + (row.Line3 == code);
}

}  // namespace

TEST(RingRowComposer, ASteadyBeatBecomesRoadsWithGapsObstaclesAndThreeStars) {
    // The beats at 0, 0.5 and 1 s get no row. Row i therefore starts at 1500 + 500 * i ms, and the
    // last, 99, at 51'000.
    const std::vector<RingData> rows = Compose(Every(0.5, 0, 51.5), 51.5);
    ASSERT_EQ(rows.size(), 100u);

    std::vector<int> starts, ends, stars, colourChanges;
    for (int index = 0; const RingData& row : rows) {
        if (row.Type != RingData::kOrdinary)
            (row.Type == RingData::kRoadStart ? starts : ends).push_back(row.Path);
        if (Holds(row, 1401))
            stars.push_back(index);
        if (row.Action == "s_changecolor")
            colourChanges.push_back(index);
        ++index;
    }
    EXPECT_EQ(starts, (std::vector{1500, 8500, 15'500, 22'500, 29'500, 36'500}));
    EXPECT_EQ(ends, (std::vector{7500, 14'500, 21'500, 28'500, 35'500, 51'000}));
    EXPECT_EQ(stars, (std::vector{30, 60, 98}));
    // Rows 28 and 70 start at 15'500 and 36'500, where the third and sixth roads begin.
    EXPECT_EQ(colourChanges, (std::vector{28, 70}));
    EXPECT_EQ(Holds(rows[70], 1501), 3);

    EXPECT_EQ(Holds(rows[3], 1101), 0) << "the lead-in has no notes";
    EXPECT_EQ(std::pair(rows[4].StartTime, rows[4].Line2), std::pair(3500, 1101));
    EXPECT_EQ(std::pair(rows[5].Line2, rows[6].Line2), std::pair(0, 1101)) << "out to a side and back";
    // Rows 14 to 26 are the whole second road, 8500 to 14'500 ms.
    for (int index = 14; index <= 26; ++index)
        EXPECT_EQ(Holds(rows[index], 1301), index == 15 || index == 19 || index == 23) << index;
}

TEST(RingRowComposer, RunsBecomeHammersAndLongGapsRampsAndDepartures) {
    // Eight onsets, the last at 4.375 s, so row 8 is the one at 4.75 s and row 9 the one at 6.25
    // s. Their EndTime is the next onset, after gaps of 1.5 s and 3 s.
    std::vector<double> onsets = Every(0.125, 3.5, 4.5);
    onsets.insert(onsets.end(), {4.75, 6.25, 9.25});
    std::ranges::copy(Every(0.25, 9.5, 16), std::back_inserter(onsets));
    const std::vector<RingData> rows = Compose(onsets, 16);

    EXPECT_EQ(rows[0].Type, RingData::kOrdinary) << "a first note is no road start";
    EXPECT_EQ(std::pair(rows[1].Line0, rows[1].EndTime), std::pair(1701, 4250));
    EXPECT_EQ(std::pair(Holds(rows[8], 1201), rows[8].EndTime), std::pair(1, 6250));
    EXPECT_EQ(std::pair(Holds(rows[9], 1601), rows[9].EndTime), std::pair(1, 9250));
}

TEST(RingRowComposer, TooFewOnsetsMakeNoSong) {
    EXPECT_TRUE(Compose({}, 40).empty());
    // Onsets in the lead-in do not count: 0.5 and 1 drop out and leave one, while two later ones
    // are enough.
    EXPECT_TRUE(Compose({0.5, 1, 20}, 40).empty());
    EXPECT_EQ(Compose({10, 20}, 40).size(), 2u);
}

TEST(DIYNotesWriter, TheFileHasALinePerRowAndPlaysToItsLastRow) {
    const TempFolder folder;
    ASSERT_TRUE(DIYNotesWriter::write("a.txt", Compose(Every(0.5, 0, 51.5), 51.5), folder / "DIYNotes"));

    const std::string text = *Engine::Files::Read(folder / "DIYNotes/a.txt");
    const std::vector<std::string> lines = Engine::Split(text, '\n');
    // Two heading lines, a hundred rows and the empty piece after the last line break; row 4 is
    // therefore lines[6].
    ASSERT_EQ(lines.size(), 2 + 100 + 1u);
    EXPECT_EQ(lines[6], "1\t0\t3500\t0\t1\t1\t\t0\t1101\t0\t0\t");
    EXPECT_EQ(NoteReader::Read(text).back().StartTime, 51'000);
    // The folder given here is the file just written, so nothing can be created inside it.
    EXPECT_FALSE(DIYNotesWriter::write("a.txt", {}, folder / "DIYNotes/a.txt"));
}
