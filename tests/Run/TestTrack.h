/*
 * Collects cells by time and column and renders them as the tab-separated text that a Game takes
 * as its notes. The placing methods all end in Set() and return the track, so calls can be chained
 * and made in any order of time. A second write to the same time and column replaces the first,
 * while different columns of one row stay independent. WithEveryElement() uses these methods to
 * lay out one long shared track.
 */
#pragma once

#include "Track/EItemType.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <string>

/// Writes a note file. Times are in ms, and lanes count from 0 on the left.
class TestTrack {
public:
    static constexpr int kMiddle = 2;

    // Indexing the map creates a row without cells, which Text() still prints, so the notes reach
    // endTime even if nothing is placed there.
    explicit TestTrack(int endTime) { m_rows[endTime]; }

    // Writes the whole Line cell, so of two items put at the same time in different lanes the
    // later one remains.
    TestTrack& Put(int time, EItemType item, int lane = kMiddle) { return Set(time, "Line", Lanes(item, lane, lane)); }
    TestTrack& Hair(int from, int to, int lane = kMiddle, bool inSky = false) {
        // Both ends count: 2000 to 2750 gives four pickups, at 2000, 2250, 2500 and 2750. If `to`
        // lies off the 250 ms grid, the last pickup comes before it.
        for (int time = from; time <= to; time += 250)
            Put(time, EItemType::Hair, lane).Set(time, "LineType", inSky ? "1" : "0");
        return *this;
    }
    /// One of the first thirty pickups is the gradient one, which scores nothing; this puts them out of the way.
    TestTrack& UseUpGradientPickup() { return Hair(1000, 8250, 0); }
    TestTrack& Holes(int time, int firstLane, int lastLane) {
        return Set(time, "Line", Lanes(EItemType::Hole, firstLane, lastLane));
    }
    // Start and end both sit in the Line column, so pickups for the ride need times strictly
    // between them.
    TestTrack& Swing(int from, int to) { return Put(from, EItemType::LargeSwing).Put(to, EItemType(kSwingEndCode)); }
    // Writes the mask at the two ends and leaves the rows between them without one.
    TestTrack& SkyLine(int from, int to, const std::string& mask) {
        return Set(from, "SkyLine", mask).Set(to, "SkyLine", mask);
    }
    // The three steps go into a column of their own, so Hair() can use the same times without
    // erasing them.
    TestTrack& Stair(int from, int top, int to, int lane) {
        Set(from, "Stair", Lanes(EItemType::StartStair, lane, lane))
            .Set(top, "Stair", Lanes(EItemType::Stair, lane, lane));
        return Set(to, "Stair", Lanes(EItemType::FinishStair, lane, lane));
    }
    // Lays a tile row every 200 ms in lanes 1 to 3, leaving the outer lanes empty: 34500 to 37500
    // makes 16 rows.
    TestTrack& Platform(int from, int to) {
        for (int time = from; time <= to; time += 200)
            Set(time, "movable", Lanes(EItemType(kPlatformTileCode), 1, 3));
        return *this;
    }
    // The text goes into the file as it is, so a tab or line break in it would shift the columns
    // or split the row.
    TestTrack& Set(int time, const std::string& column, std::string text) {
        m_rows[time][column] = std::move(text);
        return *this;
    }

    std::string Text() const {
        // Sets the order of both the header and the cells. A column missing here can be filled
        // with Set() but is not written.
        static constexpr std::array kColumns{"Line",     "movable",  "progress", "Stair", "door",
                                             "decorate", "LineType", "SkyLine",  "WingId"};
        std::string text = fmt::format("A test track\nStartTime\tHairColor\t{}\n", fmt::join(kColumns, "\t"));
        // Takes each row by value because looking up an absent column below inserts an empty cell,
        // which the const map would not allow. That empty cell keeps the number of tabs the same
        // in every row.
        for (auto [time, cells] : m_rows) {
            text += fmt::format("{}\t1", time);
            for (const char* column : kColumns)
                text += '\t' + cells[column];
            text += '\n';
        }
        return text;
    }

    /// 66 seconds in which every kind of item and ride comes up.
    static TestTrack WithEveryElement();

private:
    // Fills the lanes from first to last, both included, and leaves 0 in the others: lanes 1 to 3
    // give "0,c,c,c,0" for a code c. Both must lie within 0 to 4, as they index the array
    // directly.
    static std::string Lanes(EItemType item, int first, int last) {
        std::array<int, 5> codes{};
        for (int lane = first; lane <= last; ++lane)
            codes[lane] = static_cast<int>(item);
        return fmt::format("{}", fmt::join(codes, ","));
    }

    // The integer key keeps the rows in ascending time, whatever the order of the calls.
    std::map<int, std::map<std::string, std::string>> m_rows;
};

inline TestTrack TestTrack::WithEveryElement() {
    using enum EItemType;
    TestTrack track(66000);
    track.Hair(2000, 2750, 1).Hair(3000, 3750, 3).Set(3250, "decorate", "2001,2003");
    track.Set(4500, "door", "1901_2_2_5,1901_3_1_10")
        .Set(5500, "door", "1902_4_3_2")
        .Set(6500, "door", "1903_0_1,1907_0_1");
    track.Put(7500, Gear).Put(8200, Gear_Half, 1).Put(9000, SingleTrackScissor).Put(9800, DoubleTrackScissor, 4);
    track.Put(11000, Baffle).Holes(12300, 0, 3).Holes(13300, 1, 4);
    track.Put(14000, Magnet).Hair(14500, 15000, 0).Put(15500, DoubleHair, 4).Hair(16000, 16500, 4);
    // The id stands third in its list, matching the middle lane in which Put() places the wing.
    track.Put(17000, Wing).Set(17000, "WingId", "0,0,5001,0,0");
    track.Stair(18000, 18500, 19500, 3).Hair(18250, 19250, 3);
    track.Swing(22000, 26000).Hair(22750, 23500, 0).Hair(24000, 24750, 4).Put(25400, VerticalSkySaw, 0);
    // The sky pickups start 500 ms after the line does and end 500 ms before it.
    track.Put(28000, Fan, 1).SkyLine(29000, 32000, "01100").Hair(29500, 31500, 2, true);
    track.Platform(34500, 37500);
    track.Put(40000, SurfRoad).Hair(41000, 42000, 0).Hair(43000, 44000, 4);
    track.Set(53000, "door", "1904_0_1,1906_0_1").Set(54000, "door", "1908_0_1,1910_0_1");
    track.Set(55000, "door", "1905_0_1,1909_0_1");
    track.Put(56000, Gear_Full).Put(57000, RightSkySaw, 1).Put(57700, LeftSkySaw, 3);
    track.Put(58500, SingleTrackScissorOrientationRight, 0)
        .Put(59500, ThreeTrackScissor)
        .Put(61000, FiveTrackScissor, 4);
    track.Hair(63000, 65000);
    // The first two stars fall between rides: 20000 lies after the stair and before the swing,
    // 39000 after the platform and before the surf road.
    for (const int time : {20000, 39000, 65500})
        track.Set(time, "progress", "star");
    return track;
}
