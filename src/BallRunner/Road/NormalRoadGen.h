#pragma once

#include "BallRunner/Road/IObstacleGen.h"
#include "BallRunner/Road/IRoadGen.h"
#include "BallRunner/Road/RoadBlocks.h"

#include <map>

/// Builds a straight road of three lanes. Positions are in the road's space, where a unit is an eighth of a beat.
class NormalRoadGen : public IRoadGen {
public:
    using IRoadGen::IRoadGen;

    void Generate() override;

private:
    // NormalRoadGen.cpp: the road itself
    void CreateRoad();
    void RemoveLane(const RingData& row, int lane);
    /// Null for a row outside the road's blocks.
    LaneSet* RemovedLanesAt(const RingData& row);
    void AddFallCatcher();
    void LayBlocks();
    void SetLaneCentre();
    void MergeSurface();

    // NormalRoadGenRows.cpp: what stands on it
    void AddRow(RingData& row);
    void AddInLane(RingData& row, int lane, ObstacleType code, Vec3 pos);
    void AddAcross(RingData& row, Vec3 pos);
    void AddSoundPoint(RingData& row, ObstacleType type, Vec3 pos);
    void AddObsBlock(const RingData& row, ObstacleType type, Vec3 pos, int obsBlockNum);
    Ref<Object> AddRamp(const RingData& row, ObstacleType type, Vec3 pos);
    void AddDepart(const RingData& row, Vec3 pos);
    void AddHammers(RingData& row, Vec3 pos);
    void CheckAirPoint(const RingData& row, const Ref<Object>& go);
    void AnalysisAction(const std::string& word, Vec3 pos);
    void AddColorShow(Vec3 pos);

    /// None when the template is missing.
    Ref<Object> Place(ObstacleType type, Vec3 pos);
    template <class T>
    Ref<T> Place(ObstacleType type, Vec3 pos) {
        const Ref<Object> placed = Place(type, pos);
        return placed ? placed->Get<T>() : nullptr;
    }

    std::map<ObstacleType, IObstacleGen> m_obstacleGen;
    int m_firstBlock = 0;
    int m_blockCount = 0;
    std::vector<LaneSet> m_removedLanes;  // by block, and one more for the road's end
    Ref<RampEnd> m_rampEnd;
    bool m_firstHam = true;  // the next hammer row gets the big hammer
    int m_hammerEndTime = -1;
};
