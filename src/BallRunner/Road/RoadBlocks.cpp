/*
 * Hides the pieces of a road unit or of the last ramp that stand in removed lanes. Both kinds
 * share the hiding, which needs one piece a lane in BlockArr, in lane order. In the new scene a
 * road unit also changes the material of the pieces that remain.
 */
#include "BallRunner/Road/RoadBlocks.h"

#include "BallRunner/BallChannels.h"
#include "Engine/Render/Drawable.h"

REGISTER_COMPONENT(NormalRoadBlock);
REGISTER_COMPONENT(RampEnd);

void IRoadBlock::Describe(Engine::Fields<IRoadBlock>& fields) {
    fields.Add("BlockArr", &IRoadBlock::BlockArr);
}

void IRoadBlock::HideLanes(LaneSet lanes) {
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (lanes[lane])
            BlockArr.at(lane)->SetActive(false);
    }
}

void NormalRoadBlock::Describe(Engine::Fields<NormalRoadBlock>& fields) {
    fields.Inherit<IRoadBlock>()
        .Add("NoLineMat", &NormalRoadBlock::NoLineMat)
        .Add("OneLineMat", &NormalRoadBlock::OneLineMat)
        .Add("OneLineInvMat", &NormalRoadBlock::OneLineInvMat);
}

void NormalRoadBlock::Remove(LaneSet lanes) {
    HideLanes(lanes);
    if (BallChannels::HasNewScene())
        RedrawEdges(lanes);
}

// Later choices override earlier ones. With both outer lanes gone, the middle piece first gets
// OneLineMat and then NoLineMat, which stays. With only the left one gone it keeps OneLineMat.
void NormalRoadBlock::RedrawEdges(LaneSet removed) {
    if (removed[0])
        Dress(1, OneLineMat);
    if (removed[1])
        Dress(2, NoLineMat);
    if (removed[2] && removed[1])
        Dress(0, NoLineMat);
    else if (removed[2])
        Dress(1, removed[0] ? NoLineMat : OneLineInvMat);
}

void NormalRoadBlock::Dress(int lane, const MaterialPtr& material) {
    BlockArr.at(lane)->Require<Engine::Drawable>().SetMaterial(material);
}

void NormalRoadBlock::DressAll(const MaterialPtr& material) {
    for (int lane = 0; lane < kLaneCount; ++lane)
        Dress(lane, material);
}

void RampEnd::Remove(LaneSet lanes) {
    HasRemoved = true;
    HideLanes(lanes);
}
