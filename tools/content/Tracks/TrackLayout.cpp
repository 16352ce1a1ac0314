/*
 * Lays a song's events and melody out as note rows keyed by millisecond. LayOutTrack makes one
 * TrackLayout for a score, and Run goes over the bars twice: first the events, which write rows
 * and also record hazards, set pieces and stretches without pickups, then the pickups, which are
 * tested against those records. Stars and sky marks come last, when the rows are known. The bar
 * and beat at hand are kept as members, and the time helpers and Fail read them. A broken rule
 * throws with the current bar as the place.
 */
#include "content/Tracks/TrackLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <utility>

// Times are milliseconds of the song; the runner covers one unit of road in 100 of them.

namespace Content {
namespace {

using LaneSet = std::bitset<kLaneCount>;

enum Code {
    kHair = 1101,
    kSwingStart = 1301,
    kSwingEnd = 1302,
    kSurf = 1303,
    kStairStart = 1501,
    // PlaceStairs adds 0, 1 or 2 to this, which gives 1502, 1503 or 1504, so the three codes must
    // stay consecutive.
    kStairUp = 1502,  // then level, then down
    kStairEnd = 1505,
    kHole = 1601,
    kPlatformTile = 1701,
    kHairGate = 1901,
    kWing = 1921,
    kFan = 2101,
};

constexpr int kCentreLane = 2;
constexpr int kUnit = 100;
constexpr int kFirstItem = 1800;
constexpr int kOpening = 8000;  // all of it is spawned at once
constexpr int kMostOpeningPickups = 28;
constexpr int kFewestPickups = 30;
constexpr int kMostFans = 10;
constexpr int kPickupGap = 170;   // faster notes go without a pickup
constexpr int kLaneChange = 220;  // what a player needs for each lane
constexpr int kHazardReach = 250;
constexpr int kSurfRide = 6000;  // the surf road's length; items placed in as long again would land on it
constexpr int kPlatformRowGap = 200;
constexpr int kDropFromSky = 1200;

/// Something that stands on lanes.
struct Item {
    int Code = 0;
    bool Hurts = false;
    int ClearBefore = 0;  // one that cannot be passed in a fixed lane keeps pickups this far away
    // Lanes below this one are refused: with 2, lanes a and b are out and c is the first allowed.
    int LowestLane = 0;   // scissors patrol leftwards
};

const std::map<std::string, Item> kItems{
    {"saw", {1201, true}},
    {"halfsaw", {1202, true}},
    {"widesaw", {1203, true, 500}},
    {"skysaw-right", {1204, true}},
    {"skysaw-left", {1205, true}},
    {"skysaw", {1206, true}},
    {"baffle", {1210, true, 1300}},
    {"scissors-turned", {1800, true}},
    {"scissors", {1801, true}},
    {"scissors2", {1802, true, 0, 1}},
    {"scissors3", {1803, true, 400, 2}},
    {"scissors5", {1805, true, 500, 4}},
    {"hole", {kHole, true}},
    {"magnet", {1401}},
    {"double", {1402}},
};

struct Span {
    int From = 0;
    int To = 0;

    // Both ends count as inside.
    bool Holds(int time) const { return time >= From && time <= To; }
};

/// A stretch that changes the road itself. No two may overlap.
struct SetPiece {
    // Claim compares the spans of all pieces, and PlacePickup the lanes. PlacePlatform also
    // searches by this name.
    std::string Name;
    Span When;
    LaneSet Lanes;  // where its pickups may lie
};

struct Hazard {
    std::string Name;
    int Time = 0;
    LaneSet Lanes;
};

class TrackLayout {
public:
    // The score is held by reference and has to outlive this object.
    explicit TrackLayout(const Score& score) : m_score(score) {}

    // Works once per object, since the rows are moved out at the end. The order is fixed: pickups
    // need the finish and the records of all events, also of those in later bars. A failure after
    // a pass over the bars names the last bar, where m_bar was left.
    NoteRows Run() {
        ForEachBar(&TrackLayout::PlaceEvents);
        if (m_finish == 0)
            Fail("the track has no finish");
        ForEachBar(&TrackLayout::PlacePickups);
        if (m_pickups < kFewestPickups)
            Fail(fmt::format("the track has {} pickups and needs {}", m_pickups, kFewestPickups));
        PlaceStars();
        // Runs after the stars, because PlaceStars may add rows that lie in a sky road too.
        for (auto& [time, row] : m_rows)
            row.IsInSky = AnyHolds(m_skyRoads, time);
        return std::move(m_rows);
    }

private:
    void ForEachBar(void (TrackLayout::*place)()) {
        for (int bar = 0; bar < std::ssize(m_score.Bars); ++bar) {
            // ThisBar, BeatsLater and Fail depend on this, so it is set before each call.
            m_bar = bar;
            (this->*place)();
        }
    }

    void PlaceEvents() {
        using Place = void (TrackLayout::*)(Words&);
        static const std::map<std::string, Place> kEvents{
            {"gates", &TrackLayout::PlaceGates},       {"decor", &TrackLayout::PlaceDecor},
            {"wing", &TrackLayout::PlaceWing},         {"swing", &TrackLayout::PlaceSwing},
            {"surf", &TrackLayout::PlaceSurf},         {"fan", &TrackLayout::PlaceFan},
            {"platform", &TrackLayout::PlacePlatform}, {"stairs", &TrackLayout::PlaceStairs},
            {"finish", &TrackLayout::PlaceFinish}};
        for (const std::string& event : Split(ThisBar().Events, ';')) {
            Words words(ThisBar().Source, event);
            if (words.Empty())
                continue;
            // Sets m_beat and m_time, which the Place methods start from, so it must come before
            // them.
            BeginEventOn(words.Number("beat"));
            const std::string name = words.Next("event");
            if (kItems.contains(name))
                PlaceItem(name, words);
            else
                (this->*ThisBar().Source.Find(kEvents, name, "event"))(words);
            // Words left over after the handler has read its own are an error, not ignored.
            words.ExpectEnd();
        }
    }

    void BeginEventOn(double beat) {
        // Beats count from 1 and may be fractions: with 4 beats to a bar, 4.5 is accepted and 5
        // belongs to the next bar.
        if (beat < 1 || beat >= m_score.BeatsPerBar + 1)
            Fail(fmt::format("the bar has no beat {}", beat));
        m_beat = beat;
        m_time = BeatsLater(0);
        if (m_time < kFirstItem)
            Fail("the first two seconds of a track stay empty");
        // Goes by the order of the text: once a finish is placed, any further event fails,
        // whatever its beat.
        if (m_finish > 0)
            Fail("nothing stands after the finish");
    }

    void PlaceItem(const std::string& name, Words& words) {
        const Item& item = kItems.at(name);
        const LaneSet lanes = ReadLanes(words);
        // The mask has a bit for each lane below LowestLane. For scissors3 it is 00011, so a
        // letter a or b fails.
        if ((lanes & LaneSet((1 << item.LowestLane) - 1)).any())
            Fail(name + " would patrol off the road");
        if (AnyHolds(m_afterSurf, m_time))
            Fail("only gates and decor may follow the surf ride this closely");
        // A bit survives where a free lane has a free neighbour. Holes on b and d leave a, c and
        // e, no two of them adjacent, and fail; holes on a and b leave c, d and e and pass.
        if (item.Code == kHole && (~lanes & (~lanes >> 1)).none())
            Fail("a hole must leave two lanes side by side");
        // A claim of no length still keeps other set pieces 400 ms away, another hole included.
        if (item.Code == kHole)
            Claim("hole", {m_time, m_time}, LaneSet().set());
        Put(m_time, &NoteRow::Line, lanes, item.Code);
        if (item.Hurts)
            m_hazards.push_back({name, m_time, lanes});
        // A baffle at 10000 keeps pickups out from 8700 to 10250. Hazards without ClearBefore have
        // no such stretch, and a path that runs into one fails in PlacePickup.
        if (item.ClearBefore > 0)
            m_clearings.push_back({m_time - item.ClearBefore, m_time + kHazardReach});
    }

    void PlaceGates(Words& words) {
        const std::string left = GateEntry(words.Next("left gate"));
        Row(m_time).Door = left + "," + GateEntry(words.Next("right gate"));
        m_clearings.push_back({m_time - 300, m_time + 150});
    }

    // Builds one half of the Door column. The trailing ~ is cut off and counts as 1, which is
    // added to the gate's code, so a sliding hair gate is 1902. For example, "x3~" gives 1902, the
    // colour, 3 for the operation and 3 for the operand, joined by underscores.
    std::string GateEntry(std::string gate) const {
        static const std::map<std::string, int> kLookGates{
            {"outfit", 1903}, {"hairstyle", 1905}, {"accessory", 1907}, {"skin", 1909}};
        const bool slides = gate.ends_with('~');
        gate.resize(gate.size() - slides);
        if (gate == "none")
            return "0";
        // The place in "+-x/" does two jobs: one more than it is the written operation, and an odd
        // place marks the gates that take away, - and /.
        const size_t operation = std::string_view("+-x/").find(gate[0]);
        if (operation == std::string_view::npos)
            return fmt::format("{}_0_1", ThisBar().Source.Find(kLookGates, gate, "gate") + slides);
        const int operand = static_cast<int>(ThisBar().Source.Number(gate.substr(1)));
        if (operand < 1)
            Fail("a gate's number is 1 or more");
        // A good gate keeps the section's colour, and a bad one brings back the last.
        const int colour = ColourOf(ThisBar().SectionIndex + (operation % 2) * (std::ssize(m_score.Colours) - 1));
        return fmt::format("{}_{}_{}_{}", kHairGate + slides, colour, operation + 1, operand);
    }

    void PlaceDecor(Words& words) {
        static const std::map<std::string, int> kDecor{{"none", 0}, {"heart", 2001}, {"flower", 2002}, {"star", 2003}};
        const int left = ThisBar().Source.Find(kDecor, words.Next("left decoration"), "decoration");
        const int right = ThisBar().Source.Find(kDecor, words.Next("right decoration"), "decoration");
        Row(m_time).Decorate = fmt::format("{},{}", left, right);
    }

    void PlaceWing(Words& words) {
        const LaneSet lanes = ReadLanes(words);
        Put(m_time, &NoteRow::Line, lanes, kWing);
        const int id = words.Integer("wing id");
        const std::filesystem::path songs = m_score.Source.File.parent_path();
        if (!exists(songs / fmt::format("../templates/Item/Wing{}.yaml", id)))
            Fail(fmt::format("there is no template Item/Wing{}", id));
        // Written at the same time and lanes as the wing's code, so the two columns match lane by
        // lane.
        Put(m_time, &NoteRow::WingId, lanes, id);
    }

    void PlaceSwing(Words& words) {
        const int end = ReadEnd(words, m_time + 2000);
        // m_afterSurf is filled by PlaceSurf alone, so it also tells whether a surf road has been
        // placed.
        if (!m_afterSurf.empty())
            Fail("swings come before the surf road");
        // Between the two clearings below, pickups may lie on the three middle lanes, b to d.
        Claim("swing", {m_time, end}, LaneSet("01110"));
        Put(m_time, &NoteRow::Line, Lane(kCentreLane), kSwingStart);
        Put(end, &NoteRow::Line, Lane(kCentreLane), kSwingEnd);
        m_clearings.push_back({m_time - 200, m_time + 400});
        m_clearings.push_back({end - 200, end + 500});
    }

    void PlaceSurf(Words& /*words*/) {
        if (!m_afterSurf.empty())
            Fail("a track has one surf road at most");
        Claim("surf road", {m_time, m_time + 2 * kSurfRide}, LaneSet().set());
        Put(m_time, &NoteRow::Line, Lane(kCentreLane), kSurf);
        // For a surf road at 20000 this runs from 25400 to 32100. PlaceItem refuses items in it,
        // and as a clearing it holds no pickups either, so the ride's pickups lie between 20400
        // and 25400.
        m_afterSurf.push_back({m_time + kSurfRide * 9 / 10, m_time + 2 * kSurfRide + kUnit});
        m_clearings.push_back({m_time - 200, m_time + 400});
        m_clearings.push_back(m_afterSurf.back());
    }

    void PlaceFan(Words& words) {
        const LaneSet fan = ReadLanes(words);
        const double flight = words.Number("beats of flight");
        const int landing = BeatsLater(flight);
        // Counted from the event's beat and not from the rounded landing, so rounding does not add
        // up.
        const int end = BeatsLater(flight + words.Number("beats of sky road"));
        const LaneSet road = ReadRun(words, 2);
        if (fan.count() != 1 || (fan & road).none())
            Fail("a fan stands on one lane, which its sky road has too");
        if (landing - m_time < 800 || landing - m_time > 2000 || end - landing < 800)
            Fail("a flight takes 0.8 to 2 seconds, and its sky road at least 0.8");
        // Each fan adds one sky road, so the list's length is the count of fans.
        if (std::ssize(m_skyRoads) == kMostFans)
            Fail(fmt::format("a track has {} fans at most", kMostFans));
        // The claim runs on past the sky road by the time of the drop, so no other set piece waits
        // where the runner comes down.
        Claim("sky road", {m_time, end + kDropFromSky}, road);
        Put(m_time, &NoteRow::Line, fan, kFan);
        std::string mask = road.to_string();
        // to_string puts the highest lane first and the row wants lane a first: lanes b and c come
        // out as "00110" and are turned into "01100".
        std::ranges::reverse(mask);
        Row(landing).SkyLine = Row(end).SkyLine = mask;
        m_skyRoads.push_back({landing, end});
        // Takeoff, landing and drop stay free, which leaves pickups on the sky road from 150 ms
        // after the landing to 150 ms before its end.
        m_clearings.push_back({m_time - 100, landing + 150});
        m_clearings.push_back({end - 150, end + kDropFromSky});
    }

    void PlacePlatform(Words& words) {
        const LaneSet tiles = ReadRun(words, 3);  // narrower, and no lane would be safe all the way
        const int end = ReadEnd(words, m_time + 1000);
        if (std::ranges::count(m_setPieces, "platform", &SetPiece::Name) > 0)
            Fail("a track has one platform at most");
        int time = m_time;
        // Rows go on past the end until the plain road can take over. A last row at 10000 gives
        // 10500 % 400 = 100, which is not enough, so one more stands at 10200, where the rest is
        // 300. As rows are 200 apart, one extra row is the most it takes.
        for (; time <= end || !RoadResumesAfter(time - kPlatformRowGap); time += kPlatformRowGap)
            Put(time, &NoteRow::Movable, tiles, kPlatformTile);
        // The loop leaves time one gap past the last row, and the claim covers that gap too.
        Claim("platform", {m_time, time}, tiles);
    }

    /// Road pieces stand every 4 units and reach 2 back; a platform row reaches 1 on.
    static bool RoadResumesAfter(int lastRow) {
        constexpr int kLeadIn = 500;
        return (lastRow + kLeadIn) % (4 * kUnit) > kUnit;
    }

    /// Flights such as "^1 =4 v1" rise, stay level or fall for so many beats; the stairs then go down by themselves.
    void PlaceStairs(Words& words) {
        // Rounds to the nearest 100 ms, one unit of road: 12340 becomes 12300 and 12350 becomes
        // 12400.
        const auto onGrid = [](int time) { return (time + kUnit / 2) / kUnit * kUnit; };
        const LaneSet lanes = ReadRun(words, 2);
        const int start = onGrid(m_time);
        int time = start;
        // The height reached, in units. With beats of 500 ms from 10000, "^2 =2 v1" climbs 10,
        // stays, and drops 5. That writes 1501 at 10000, 1503 at 11000, 1504 at 12000 and 1505 at
        // 12500, and claims the road up to 13100, as the 5 steps left and one more unit follow the
        // end.
        int steps = 0;
        double beats = 0;
        do {
            const std::string flight = words.Next("flight");
            const size_t kind = std::string_view("^=v").find(flight[0]);
            if (kind == std::string_view::npos || (time == start && kind != 0))
                Fail("stairs begin with a rise (^), and go on with ^, = or v");
            Put(time, &NoteRow::Stair, lanes, time == start ? kStairStart : kStairUp + static_cast<int>(kind));
            beats += ThisBar().Source.Number(flight.substr(1));
            // Beats are summed and rounded afresh from the event's beat, so long stairs do not
            // drift from the music.
            const int next = onGrid(BeatsLater(beats));
            steps += (1 - static_cast<int>(kind)) * (next - time) / kUnit;
            if (next <= time || steps < 0)
                Fail("the flight '" + flight + "' is too short, or goes below the road");
            time = next;
        } while (!words.Empty());
        Put(time, &NoteRow::Stair, lanes, kStairEnd);
        Claim("stairs", {start, time + (steps + 1) * kUnit}, lanes);
    }

    void PlaceFinish(Words& /*words*/) {
        Claim("finish", {m_time - 500, m_time}, LaneSet().set());
        // BeginEventOn stops events written later; this finds rows of earlier ones that reach
        // beyond the finish, such as the end of a sky road.
        if (!m_rows.empty() && m_rows.rbegin()->first > m_time)
            Fail("nothing stands after the finish");
        Row(m_finish = m_time);
    }

    void PlacePickups() {
        const std::string& path = ThisBar().Path;
        for (const GridStep& note : ThisBar().Melody) {
            const int time = TimeOf(m_bar + note.Start);
            // The path is stretched over the bar, whatever its length: with 8 letters, a note at
            // 0.375 takes letter 3, counted from 0. The small addend keeps a product such as
            // 2.9999999 from falling to the letter before. An empty path means no pickups.
            const char letter = path.empty() ? '.' : path[static_cast<size_t>(note.Start * path.size() + 1e-6)];
            if (note.Symbol != GridStep::kTie && letter != '.' && HasRoomForPickup(time))
                PlacePickup(time, LaneOf(letter));
        }
    }

    // A note without room is passed over silently, while a path that breaks a rule fails in
    // PlacePickup. With notes every 125 ms, the second is skipped and the third, 250 ms on, is
    // taken.
    bool HasRoomForPickup(int time) const {
        return time >= kFirstItem && time < m_finish - 300 && time - m_lastPickupTime >= kPickupGap &&
               !AnyHolds(m_clearings, time);
    }

    void PlacePickup(int time, int lane) {
        // From lane c to e is two lanes, so 440 ms must have passed since the last pickup. The
        // starting values, lane c at time 0, cannot fail, as no pickup comes before 1800.
        if (std::abs(lane - m_lastPickupLane) * kLaneChange > time - m_lastPickupTime)
            Fail("the path changes lanes faster than a player can");
        for (const Hazard& hazard : m_hazards) {
            if (hazard.Lanes[lane] && std::abs(hazard.Time - time) <= kHazardReach)
                Fail("the path leads into the " + hazard.Name);
        }
        for (const SetPiece& piece : m_setPieces) {
            if (piece.When.Holds(time) && !piece.Lanes[lane])
                Fail("the path leaves the " + piece.Name);
        }
        // Returns before the counters change, so a power-up neither counts as a pickup nor moves
        // the point from which lane changes are measured.
        if (Row(time).Line[lane] != 0)
            return;  // a power-up is this note's prize
        Row(time).Line[lane] = kHair;
        m_lastPickupTime = time;
        m_lastPickupLane = lane;
        // The count goes up for every pickup, as the total is checked in Run; the 29th fails if it
        // comes before 8000.
        if (++m_pickups > kMostOpeningPickups && time < kOpening)
            Fail(fmt::format("the first 8 seconds hold {} pickups at most", kMostOpeningPickups));
    }

    /// On bar lines: after a third, after two thirds, and a bar before the finish.
    void PlaceStars() {
        // Bar times are rounded, so the quotient can fall just short: bars of 1764.7 ms put bar 30
        // at 52941, and 52941 / 1765 is 29.995. The addend lifts it over 30. Stars then stand at
        // bars 10, 20 and 29.
        const double bars = std::floor(static_cast<double>(m_finish) / TimeOf(1) + 0.01);
        for (const double bar : {std::round(bars / 3), std::round(bars * 2 / 3), bars - 1})
            Row(TimeOf(bar)).IsStar = true;
    }

    void Claim(const std::string& name, Span when, LaneSet lanes) {
        constexpr int kPlainRoadBetween = 400;
        for (const SetPiece& other : m_setPieces) {
            // Tests overlap with 400 ms added to both sides: after a piece that ends at 10000, one
            // from 10399 fails and one from 10400 passes.
            if (when.From < other.When.To + kPlainRoadBetween && other.When.From < when.To + kPlainRoadBetween)
                Fail("the " + name + " is too close to the " + other.Name);
        }
        m_setPieces.push_back({name, when, lanes});
    }

    void Put(int time, NoteRow::Lanes NoteRow::*column, LaneSet lanes, int code) {
        for (int lane = 0; lane < kLaneCount; ++lane) {
            // Zero means an empty place. The new code is written before the old one is tested,
            // which does no harm because Fail throws. Things in different columns do not collide
            // here.
            if (lanes[lane] && std::exchange((Row(time).*column)[lane], code) != 0)
                Fail("two things stand in one place");
        }
    }

    // Finds or makes the row of a time. A new row gets the colour of the last section begun by
    // then, which counts on a section that starts with the song; an existing row is left as it is.
    NoteRow& Row(int time) {
        const auto sectionsBegun = std::ranges::count_if(
            m_score.Sections, [&](const Section& section) { return TimeOf(section.FirstBar) <= time; });
        return m_rows.try_emplace(time, NoteRow{ColourOf(sectionsBegun - 1)}).first->second;
    }

    int ReadEnd(Words& words, int earliest) const {
        const int end = BeatsLater(words.Number("length in beats"));
        if (end < earliest)
            Fail(fmt::format("this must last {} seconds or more", (earliest - m_time) / 1000));
        return end;
    }

    LaneSet ReadLanes(Words& words) const {
        LaneSet lanes;
        for (const char letter : words.Next("lanes"))
            lanes.set(LaneOf(letter));
        return lanes;
    }

    LaneSet ReadRun(Words& words, size_t fewest) const {
        const LaneSet lanes = ReadLanes(words);
        // A bit survives where a run of lanes starts, so one bit means one run. Lanes b, c and d
        // leave b alone and pass; b, c and e leave b and e and fail.
        if (lanes.count() < fewest || (lanes & ~(lanes << 1)).count() != 1)
            Fail(fmt::format("this needs {} or more lanes side by side", fewest));
        return lanes;
    }

    int LaneOf(char letter) const {
        if (letter < 'a' || letter >= 'a' + kLaneCount)
            Fail(fmt::format("'{}' is no lane: they are a to e", letter));
        return letter - 'a';
    }

    static LaneSet Lane(int lane) { return LaneSet().set(lane); }
    static bool AnyHolds(const std::vector<Span>& spans, int time) {
        return std::ranges::any_of(spans, [time](Span span) { return span.Holds(time); });
    }

    int ColourOf(size_t section) const { return m_score.Colours[section % m_score.Colours.size()]; }
    // Rounds a position measured from the song's start, so equal positions give equal milliseconds
    // and share a row.
    int TimeOf(double bars) const { return static_cast<int>(std::lround(m_score.Seconds(bars) * 1000)); }
    // Beat 3 of a bar with 4 beats is m_bar + 2 / 4. The sum may run into later bars.
    int BeatsLater(double beats) const { return TimeOf(m_bar + (m_beat - 1 + beats) / m_score.BeatsPerBar); }
    const Bar& ThisBar() const { return m_score.Bars[m_bar]; }
    [[noreturn]] void Fail(const std::string& problem) const { ThisBar().Source.Fail(problem); }

    const Score& m_score;
    int m_bar = 0;
    double m_beat = 1;  // of the event being placed
    int m_time = 0;

    NoteRows m_rows;
    std::vector<SetPiece> m_setPieces;
    std::vector<Hazard> m_hazards;
    std::vector<Span> m_clearings;  // free of pickups
    std::vector<Span> m_skyRoads;
    std::vector<Span> m_afterSurf;
    // 0 means none yet, which no real finish can be, as events start at kFirstItem.
    int m_finish = 0;
    int m_pickups = 0;
    int m_lastPickupTime = 0;
    int m_lastPickupLane = kCentreLane;
};

}  // namespace

NoteRows LayOutTrack(const Score& score) {
    return TrackLayout(score).Run();
}

}  // namespace Content
