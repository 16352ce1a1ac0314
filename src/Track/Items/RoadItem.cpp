/*
 * Checks a tile once, on its first frame: if the track wants it empty and the stair there is at
 * least 0.5 high, it is hidden and recorded as a hole.
 */
#include "Track/Items/RoadItem.h"

#include "Track/SpawnItem.h"

REGISTER_COMPONENT(RoadItem);

void RoadItem::OnFirstFrame() {
    constexpr float kLowestOpenStep = 0.5f;
    const Ref<SpawnItem> track = SpawnItem::Instance;
    const Vec3 tile = Self().Position();
    if (!track || !track->DudgeRoadShouldEmpty(tile) ||
        track->GetStairCurrentY(LaneAt(tile.x), tile.z) < kLowestOpenStep)
        return;
    Self().SetActive(false);
    track->MarkHole({tile.x, kLowestOpenStep, tile.z});
}
