#pragma once

#include "BallRunner/Road/RoadCenter.h"
#include "Framework/Framework.h"

#include <bitset>

namespace Engine {
class Material;
}

/// A bit for each lane, from the left.
using LaneSet = std::bitset<kLaneCount>;

/// Something as wide as the road, in one piece a lane.
class IRoadBlock : public Engine::Component {
public:
    std::vector<Ref<Object>> BlockArr;

    static void Describe(Engine::Fields<IRoadBlock>& fields);

protected:
    void HideLanes(LaneSet lanes);
};

/// One unit of a road's length.
class NormalRoadBlock : public IRoadBlock {
public:
    using MaterialPtr = std::shared_ptr<Engine::Material>;

    MaterialPtr NoLineMat;
    MaterialPtr OneLineMat;
    MaterialPtr OneLineInvMat;  // with the line on the other side

    static void Describe(Engine::Fields<NormalRoadBlock>& fields);

    void Remove(LaneSet lanes);
    void UseNolineMat() { DressAll(NoLineMat); }
    void UseOnelineMat() { DressAll(OneLineMat); }
    void UseOnelineInvMat() { DressAll(OneLineInvMat); }

private:
    /// In the second look the lines run along the road's edges, and so move in with them.
    void RedrawEdges(LaneSet removed);
    void Dress(int lane, const MaterialPtr& material);
    void DressAll(const MaterialPtr& material);
};

/// The lanes of the last ramp, which has only those of its road.
class RampEnd : public IRoadBlock {
public:
    bool HasRemoved = false;

    void Remove(LaneSet lanes);
};
