// The ball runner's note files, laid out in bars and beats against a song's score (see docs/ball.md).

#include "content/ContentBuild.h"
#include "content/Music/Score.h"

#include <fmt/ranges.h>

#include <array>
#include <cmath>

namespace Content {
namespace {

constexpr int kOrdinary = 1;
constexpr int kRoadEnd = 2;
constexpr int kRoadStart = 3;
constexpr int kNote = 1101;
constexpr int kSecondNote = 2101;
constexpr int kRamp = 1201;
constexpr int kNoLane = 9999;
constexpr int kMovingBlocks = 1801;

const std::map<std::string, int> kInLanes{{"block", 1301}, {"mine", 2201},  {"spike", 3301}, {"star", 1401},
                                          {"boost", 1501}, {"decoy", 1502}, {"ramp", kRamp}, {"narrow", kNoLane}};
const std::map<std::string, int> kAcross{{"split", 1601}, {"hammers", 1701}, {"pistons", kMovingBlocks}};

// One line of the file. Notes and events that fall on the same millisecond share a row.
struct Row {
    int Type = kOrdinary;
    std::array<int, 3> Lanes{};
    int Across = 0;
    int EndTime = 0;
    std::vector<std::string> Actions;
};

/// The rows of one file, by their time in ms.
class Layout {
public:
    explicit Layout(Score score) : m_score(std::move(score)) {}

    void AddBar(const Statement& line, std::size_t bar) {
        const std::vector<std::string> cells = Split(line.Text, '|');
        // The text before the first '|' is not read. A line past the last bar of the score is
        // refused.
        if (bar >= m_score.Bars.size() || cells.size() < 2 || cells.size() > 3)
            line.Fail("expected '| path | events' for each of the song's bars");
        // Notes go first, so that an event in the same lane at the same moment replaces the note.
        AddNotes(line, bar, Engine::Trim(cells[1]));
        if (cells.size() == 3) {
            for (const std::string& event : Split(cells[2], ';'))
                AddEvent(line, bar, Words(line, event));
        }
    }

    std::string Text() const {
        std::string text = "Ring rows\nType\tPath\tStartTime\tEndTime\tAction\tLine1\tLine2\tLine3\tLine0\n";
        std::array<bool, 3> isGone{};
        // The row is a copy, so that marking lost lanes changes the text and not the layout. A
        // narrowed lane stays at kNoLane in each later row, over any note there, until a road
        // start brings all three back.
        for (auto [time, row] : m_rows) {
            if (row.Type == kRoadStart)
                isGone = {};
            for (std::size_t lane = 0; lane < isGone.size(); ++lane) {
                isGone[lane] |= row.Lanes[lane] == kNoLane;
                row.Lanes[lane] = isGone[lane] ? kNoLane : row.Lanes[lane];
            }
            const bool isEdge = row.Type != kOrdinary;
            // Road ends and starts carry their time in the second column, other rows in the third:
            // at 12000 ms a start begins with 3, 12000, 0 and an ordinary row with 1, 0, 12000.
            text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\n", row.Type, isEdge ? time : 0, isEdge ? 0 : time,
                                row.EndTime, fmt::join(row.Actions, "|"), fmt::join(row.Lanes, "\t"), row.Across);
        }
        return text;
    }

private:
    // Rounds to the nearest millisecond, so that a note and an event computed by different routes
    // can still meet in one row.
    int TimeAt(double bars) const { return static_cast<int>(std::lround(m_score.Seconds(bars) * 1000)); }

    static std::size_t LaneOf(const Statement& line, char letter) {
        const std::size_t lane = std::string_view("abc").find(static_cast<char>(std::tolower(letter)));
        if (lane == std::string_view::npos)
            line.Fail(fmt::format("'{}' is no lane", letter));
        return lane;
    }

    void AddNotes(const Statement& line, std::size_t bar, std::string_view path) {
        for (const GridStep& note : m_score.Bars[bar].Melody) {
            // The path spreads evenly over the bar: of 8 letters, a note at 0.375 takes the one at
            // index 3. The small addend keeps a product such as 1.9999999 from falling back to the
            // letter before. An empty path places no notes.
            const char letter = path.empty() ? '.' : path[static_cast<std::size_t>(note.Start * path.size() + 1e-6)];
            if (note.Symbol != GridStep::kTie && letter != '.')
                m_rows[TimeAt(bar + note.Start)].Lanes[LaneOf(line, letter)] =
                    std::isupper(letter) ? kSecondNote : kNote;
        }
    }

    void AddEvent(const Statement& line, std::size_t bar, Words words) {
        // Bars count from 0 and beats from 1: in bar 4 of a song with 4 beats to the bar, "3 star
        // b" falls at 4 + 2 / 4 = 4.5 bars.
        const double at = bar + (words.Number("a beat") - 1) / m_score.BeatsPerBar;
        const std::string what = words.Next("an event");
        Row& row = m_rows[TimeAt(at)];
        if (what == "start" || what == "end") {
            row.Type = what == "start" ? kRoadStart : kRoadEnd;
        } else if (what == "do") {
            row.Actions.push_back(words.Next("an action word"));
        } else if (kAcross.contains(what)) {
            row.Across = kAcross.at(what);
        } else {
            for (const char letter : words.Next("lanes"))
                row.Lanes[LaneOf(line, letter)] = line.Find(kInLanes, what, "event");
        }
        // The length comes last, after a ramp's lanes: "1 ramp b 2" ends two beats after it
        // starts.
        if (what == "ramp" || what == "split" || what == "hammers")
            row.EndTime = TimeAt(at + words.Number("a length in beats") / m_score.BeatsPerBar);
        words.ExpectEnd();
    }

    Score m_score;
    std::map<int, Row> m_rows;
};

void PlanRings(Build& build) {
    const Path band = build.ContentFolder() / kBandFile;
    for (const Path& source : build.Sources("songs", ".rings")) {
        const Path score = Path(source).replace_extension(".score");
        build.Make(SongName(score), {source, score, band}, [=](Output& output) {
            Layout layout(ReadScore(score, band));
            // Statements and bars are matched by position, so a bar without notes or events still
            // needs its line; bars after the last line stay empty.
            for (std::size_t bar = 0; const Statement& line : ReadStatements(source))
                layout.AddBar(line, bar++);
            output.Write("Rings/" + SongName(score) + ".txt", layout.Text());
        });
    }
}

const Step kStep{"Rings", Stage::Make, PlanRings};

}  // namespace
}  // namespace Content
