#pragma once

#include "Track/RingData.h"

#include <span>
#include <vector>

/// Where a clip's notes begin, frame by frame.
struct OnsetFrames {
    std::vector<bool> HasOnset;
    double FrameLength = 0;  // seconds
    double ClipLength = 0;
};

/// Makes one ring row of each onset: notes that change lanes with the rhythm, on roads with gaps between them.
class RingRowComposer {
public:
    /// None when there are too few onsets to make a song of.
    static std::vector<RingData> Compose(const OnsetFrames& frames);

private:
    enum class ObstaclePos { Left, Middle, Right };

    explicit RingRowComposer(const OnsetFrames& frames) : m_frames(frames) {}

    void AddRow(double seconds);
    void AddNote(RingData& row, double seconds);
    void StartOrEndRoad(RingData& row, double seconds);
    void FollowRhythm(const RingData& row, double gap, int time);
    void RandomMoveObstacle(int moveNum);
    bool IsMidRoad(const RingData& row) const { return !m_inGap && row.Type == RingData::kOrdinary; }
    void ChangeToHam();
    void GenerateChangeColor();
    void GenerateChangeColorRange(float from, float to, bool speedUp);
    void GenerateStar();

    static void chaneLineType(RingData& row, ObstaclePos pos, int obstacleType);
    static void GenrateObstacle(std::span<RingData> road);

    const OnsetFrames& m_frames;
    std::vector<RingData> m_rows;
    std::vector<std::size_t> m_group;  // rows that follow one another closely
    std::size_t m_roadFirstRow = 0;
    ObstaclePos m_pos = ObstaclePos::Middle;
    bool m_hasNote = false;
    bool m_inGap = false;
    double m_lastOnset = 0;
    double m_roadChange = 0;  // when the current road or gap began
};
