/*
 * Composes the rows of a song from the frames that hold an onset. One pass in time order makes a
 * row per onset and works out lanes, road edges, ramps and hammers from the timing; a road gets
 * its obstacles when it ends. Colour changes, the speed-up and the stars come afterwards, because
 * they are placed by shares of the final row count. Road edges and rows without a note keep their
 * time in Path, other rows in StartTime.
 */
#include "Track/Import/RingRowComposer.h"

#include "Engine/Core/Random.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

enum RingCode {
    kNote = 1101,
    kRamp = 1201,
    kObstacle = 1301,
    kStar = 1401,
    kSpeedUp = 1501,
    kDepart = 1601,
    kHammer = 1701,
};

// Seconds
constexpr double DIYBeginClipTime = 1.5;
constexpr double kFirstNote = 3.3;
constexpr double kNotelessEnd = 2;
constexpr double kUnbrokenEnd = 10;
constexpr double kShortestRoad = 6;
constexpr double kShortestGap = 1;

constexpr std::size_t kHammerGroup = 7;
// Left to right, and indexed by ObstaclePos in chaneLineType, so the order must match that enum.
constexpr std::array kLanes{&RingData::Line1, &RingData::Line2, &RingData::Line3};

int Milliseconds(double seconds) {
    return static_cast<int>(seconds * 1000);
}

bool CoinToss() {
    return Engine::Random::Range(1, 3) == 1;
}

/// Null when all lanes are empty.
int* FirstUsedLane(RingData& row) {
    const auto lane = std::ranges::find_if(kLanes, [&](auto each) { return row.*each != 0; });
    return lane == kLanes.end() ? nullptr : &(row.**lane);
}

void SetLanes(RingData& row, int left, int middle, int right) {
    row.Line1 = left;
    row.Line2 = middle;
    row.Line3 = right;
}

/// Whether a road can start on this row: it holds nothing but notes.
bool CheckRoadStart(const RingData& row) {
    return row.Line0 == 0 &&
           std::ranges::all_of(kLanes, [&](auto lane) { return row.*lane == 0 || row.*lane == kNote; });
}

/// A road's start or end keeps its time in `Path`.
void MakeRoadEdge(RingData& row, int type) {
    row.Type = type;
    row.Path = RingDataManager::GetStartTime(row);
    row.StartTime = 0;
}

/// Turns a note into a ramp or a departure.
void MakeLasting(RingData& row, int code, int endTime) {
    if (int* lane = FirstUsedLane(row))
        *lane = code;
    row.EndTime = endTime;
}

void ChangeToRamp(RingData& row, int endTime) {
    MakeLasting(row, kRamp, endTime);
}

void ChangeToDepart(RingData& row, int endTime) {
    MakeLasting(row, kDepart, endTime);
}

void GenerateSpeedUp(RingData& row) {
    if (CheckRoadStart(row))
        SetLanes(row, kSpeedUp, kSpeedUp, kSpeedUp);
}

std::size_t Share(float fraction, std::size_t count) {
    return static_cast<std::size_t>(fraction * static_cast<float>(count));
}

}  // namespace

std::vector<RingData> RingRowComposer::Compose(const OnsetFrames& frames) {
    RingRowComposer composer(frames);
    composer.m_roadChange = DIYBeginClipTime;
    for (std::size_t frame = 0; frame < frames.HasOnset.size(); ++frame) {
        if (const double seconds = frame * frames.FrameLength; frames.HasOnset[frame] && seconds >= DIYBeginClipTime)
            composer.AddRow(seconds);
    }
    // GenerateStar reaches for the last row but one, so it needs two rows.
    if (composer.m_rows.size() < 2)
        return {};
    MakeRoadEdge(composer.m_rows.back(), RingData::kRoadEnd);
    composer.GenerateChangeColor();
    composer.GenerateStar();
    return std::move(composer.m_rows);
}

void RingRowComposer::AddRow(double seconds) {
    const int type = m_rows.empty() ? RingData::kRoadStart : RingData::kOrdinary;
    m_rows.push_back({.Type = type, .Sound = "1", .Volumn = 1, .Path = Milliseconds(seconds)});
    // In a 60 s clip, notes fall from 3.3 s up to, but not including, 58 s.
    if (seconds >= kFirstNote && seconds < m_frames.ClipLength - kNotelessEnd)
        AddNote(m_rows.back(), seconds);
    m_lastOnset = seconds;
}

void RingRowComposer::AddNote(RingData& row, double seconds) {
    row.Type = RingData::kOrdinary;
    row.StartTime = std::exchange(row.Path, 0);
    // The first note skips this, as there may be no row before it to measure from.
    if (std::exchange(m_hasNote, true)) {
        StartOrEndRoad(row, seconds);
        // The time is passed separately, because a new road edge has just had its StartTime
        // cleared.
        FollowRhythm(row, seconds - m_lastOnset, Milliseconds(seconds));
        // Exactly seven, so an eighth close note does not make a second hammer.
        if (m_group.size() == kHammerGroup && IsMidRoad(row))
            ChangeToHam();
    }
    chaneLineType(row, m_pos, kNote);
}

void RingRowComposer::StartOrEndRoad(RingData& row, double seconds) {
    const double analysed = m_frames.HasOnset.size() * m_frames.FrameLength;
    // A road begun at 10 s can end on an onset from 16 s on; after an end at 16 s, the next can
    // start from 17 s. With 60 s analysed, nothing changes from 50 s on.
    if (seconds + kUnbrokenEnd >= analysed || seconds - m_roadChange < (m_inGap ? kShortestGap : kShortestRoad))
        return;
    MakeRoadEdge(row, m_inGap ? RingData::kRoadStart : RingData::kRoadEnd);
    if (m_inGap)
        m_roadFirstRow = m_rows.size() - 1;
    else
        GenrateObstacle(std::span(m_rows).subspan(m_roadFirstRow));
    m_inGap = !m_inGap;
    m_roadChange = seconds;
}

/// Close notes gather in a group, a short gap moves the lane, and a long one is bridged from the note before.
void RingRowComposer::FollowRhythm(const RingData& row, double gap, int time) {
    constexpr double kRounding = 1e-6;  // at 44.1 kHz, each limit is a whole number of frames
    // Six frames of 1/30 s can come out a little over 0.2 in floating point; this keeps them
    // within the limit.
    gap -= kRounding;
    // The current row is already the last one. With mid-road notes at 20 s and 21.5 s, the first
    // becomes a ramp with end time 21500; with the second at 23 s, a departure.
    RingData& previous = m_rows[m_rows.size() - 2];
    if (gap <= 0.2) {
        m_group.push_back(m_rows.size() - 1);
    } else if (gap <= 1) {
        RandomMoveObstacle(gap <= 0.5 ? 1 : 2);
        m_group.clear();
    } else if (previous.Type != RingData::kRoadStart && IsMidRoad(row)) {
        (gap <= 2 ? ChangeToRamp : ChangeToDepart)(previous, time);
        m_group.clear();
    }
}

// From the left lane, a gap of 0.4 s leads to the middle and one of 0.8 s to the right; from the
// middle, either leads to a random side.
void RingRowComposer::RandomMoveObstacle(int moveNum) {
    using enum ObstaclePos;
    if (m_pos == Middle)
        m_pos = CoinToss() ? Left : Right;
    else
        m_pos = moveNum == 1 ? Middle : m_pos == Left ? Right : Left;
}

void RingRowComposer::ChangeToHam() {
    RingData& first = m_rows[m_group.front()];
    first.Line0 = kHammer;
    // For a group of rows 10 to 16, the hammer sits on row 10 and ends at the start of row 15.
    first.EndTime = m_rows[m_group[m_group.size() - 2]].StartTime;
    for (const std::size_t row : m_group)
        SetLanes(m_rows[row], 0, kNote, 0);
}

void RingRowComposer::chaneLineType(RingData& row, ObstaclePos pos, int obstacleType) {
    if (row.Type != RingData::kRoadStart)
        row.*kLanes[static_cast<std::size_t>(pos)] = obstacleType;
}

void RingRowComposer::GenrateObstacle(std::span<RingData> road) {
    const std::size_t count = road.size();
    // In a road of 12 rows these are 1, 4, 8 and 11; min keeps the index inside a road of one or
    // two rows.
    for (const std::size_t index : {std::size_t{1}, (count + 2) / 3, (2 * count + 2) / 3, count - 1}) {
        RingData& row = road[std::min(index, count - 1)];
        // The obstacle takes a side lane that the note leaves free; a row without a plain note is
        // passed over.
        if (row.Line2 == kNote)
            (CoinToss() ? row.Line1 : row.Line3) = kObstacle;
        else if (row.Line1 == kNote)
            row.Line3 = kObstacle;
        else if (row.Line3 == kNote)
            row.Line1 = kObstacle;
    }
}

void RingRowComposer::GenerateChangeColor() {
    GenerateChangeColorRange(0.25f, 0.35f, false);
    GenerateChangeColorRange(0.65f, 0.75f, true);
}

void RingRowComposer::GenerateChangeColorRange(float from, float to, bool speedUp) {
    // Of 100 rows, 0.25 to 0.35 covers 25 to 34; without a road start there, nothing changes.
    const auto end = m_rows.begin() + Share(to, m_rows.size());
    const auto roadStart =
        std::ranges::find(m_rows.begin() + Share(from, m_rows.size()), end, RingData::kRoadStart, &RingData::Type);
    if (roadStart == end)
        return;
    roadStart->Action = "s_changecolor";
    if (speedUp)
        GenerateSpeedUp(*roadStart);
}

void RingRowComposer::GenerateStar() {
    const auto clear = [](RingData& row) {
        SetLanes(row, 0, 0, 0);
        row.Line0 = 0;
    };
    for (const std::size_t index : {Share(0.3f, m_rows.size()), Share(0.6f, m_rows.size()), m_rows.size() - 2}) {
        RingData& row = m_rows[index];
        // Looked up first, since clear empties the lanes. The star takes the lane found, or the
        // middle one if the row was empty.
        int* lane = FirstUsedLane(row);
        clear(row);
        (lane ? *lane : row.Line2) = kStar;
    }
    clear(m_rows.back());
}
