// Where an item stands.
#include "Data/ConstData.h"
#include "Engine/Animation/Spline.h"
#include "Run/GameController.h"
#include "Track/Items/DoorProperty.h"
#include "Track/Items/MoveStageItem.h"
#include "Track/SpawnItem.h"

namespace {

constexpr float kPickupY = 0.4f;
constexpr float kHangingY = 2.2f;    // of sky saws, and of hair along a swing
constexpr float kSkyRoadTop = 0.5f;  // above the sky line's height
constexpr float kOuterSawX = 1.7f;
constexpr float kDecorationX = 3.25f;
constexpr float kSurfWindowMsPerUnit = 200;
constexpr float kHalfPlatformRowMs = 100;

// Goes by the range of codes, so any kind numbered between these two is treated as a road saw.
bool IsRoadSaw(EItemType kind) {
    return kind >= EItemType::Gear && kind <= EItemType::Gear_Full;
}

/// `Hair` as a kind of placement is the hair along a swing; other hair is `None`.
bool IsHanging(EItemType kind) {
    return kind == EItemType::Hair || (kind >= EItemType::RightSkySaw && kind <= EItemType::VerticalSkySaw);
}

float GetItemX(int lane, EItemType kind) {
    if (kind == EItemType::Gear_Full || kind == EItemType::Baffle || kind == EItemType::SurfRoad)
        return 0;
    // The saw in an outer lane is drawn in from x -2 or 2 to -1.7 or 1.7; the inner lanes keep
    // their own x.
    return kind == EItemType::Gear ? std::clamp(LaneX(lane), -kOuterSawX, kOuterSawX) : LaneX(lane);
}

}  // namespace

float SpawnItem::GetPosZByTime(float time) const {
    // The delay moves the whole track forward by the same distance. At speed 10, rows 1000 ms
    // apart lie 10 units apart.
    return (time + ConstData::SpawnDelayTime) * m_speed / 1000;
}

Vec3 SpawnItem::GetItemPos(int lane, const NoteData& row, EItemType kind) const {
    const float time = row.StartTime;
    // On the surf road the curve alone decides the place, whatever the item's kind. Until the
    // spline is there, items fall back to the straight road.
    if (DudgeItemInSurfRoad(time) && TempCurrentSceneSurfRoadSplineConputer)
        return TempCurrentSceneSurfRoadSplineConputer->PositionAt(GetSurfFraction(time)) + Vec3(LaneX(lane), 0.5f, 0);

    const float x = GetItemX(lane, kind);
    const float z = CalcItemPosZ(time);
    // The surf road starts on a whole unit of z.
    if (kind == EItemType::SurfRoad)
        return {x, 0, std::floor(z)};
    // Returns before the sky line is looked at, so a fan stands on the ground even in a sky line
    // row.
    if (kind == EItemType::Fan)
        return {x, 0, z};
    return {x, row.IsOnSkyLine() ? GetSkyY(lane, time, kind) : GetItemOnStairPosY(lane, time, kind), z};
}

Vec3 SpawnItem::GetDoorPos(const NoteData& row, bool isLeft) const {
    const float y = row.IsOnSkyLine() ? GetSkyHeight(row.StartTime) + kSkyRoadTop : 0;
    return {isLeft ? -DoorProperty::kSideX : DoorProperty::kSideX, y, GetPosZByTime(row.StartTime)};
}

Vec3 SpawnItem::GetDecoratePos(float time, bool isLeft) const {
    return {isLeft ? -kDecorationX : kDecorationX, 0, GetPosZByTime(time)};
}

Vec3 SpawnItem::GetSkyRoadPos(float time) const {
    return {0, GetSkyHeight(time), GetPosZByTime(time)};
}

float SpawnItem::GetItemOnStairPosY(int lane, float time, EItemType kind) const {
    if (IsHanging(kind))
        return kHangingY;

    const std::optional<float> step = FindStairStep(lane, GetPosZByTime(time));
    // No step, or one below zero, counts as level ground. On a step at height 1 a road saw stands
    // at 1.2, plain hair at 2.2 and scissors at 1.8; on the ground they stand at 0, 0.4 and 0.8.
    const bool onStair = step && *step >= 0;
    const float stairY = onStair ? *step : 0;
    if (IsRoadSaw(kind))
        return onStair ? stairY + 0.2f : 0;
    switch (kind) {
    case EItemType::None: return onStair ? stairY + 1.2f : kPickupY;
    case EItemType::Scissors: return stairY + 0.8f;
    case EItemType::DoubleHair: return stairY;
    default: return kPickupY;
    }
}

// For a sky line at height 6, hanging items are at 8.7, road saws at 6.5, scissors at 7.3 and
// plain hair at 6.9, or at 6 where a stair stands over the road.
float SpawnItem::GetSkyY(int lane, float time, EItemType kind) const {
    const float height = GetSkyHeight(time);
    if (IsHanging(kind))
        return height + kSkyRoadTop + kHangingY;
    if (IsRoadSaw(kind))
        return height + kSkyRoadTop;
    if (kind == EItemType::Scissors)
        return height + kSkyRoadTop + 0.8f;
    if (kind == EItemType::DoubleHair ||
        (kind == EItemType::None && DudgeRoadShouldEmpty({LaneX(lane), 0, GetPosZByTime(time)})))
        return height;
    return height + kSkyRoadTop + kPickupY;
}

float SpawnItem::GetSkyHeight(float time) const {
    const int fan = GameController::Instance->GetFanIndex(time);
    // The heights come from the pre-pass, in the order of the fans. An index past the last one
    // gives ground level.
    return fan < std::ssize(SkyLineHeight) ? SkyLineHeight[fan] : 0;
}

float SpawnItem::CalcItemPosZ(float time) const {
    return GetPosZByTime(time) - CalcAfterSurfRoadItemPosZOffset(time);
}

/// The way that the runner has lost in the surf road's bends.
float SpawnItem::CalcAfterSurfRoadItemPosZOffset(float time) const {
    // Time gives z as if the road were straight. If the curve is 70 long but covers 60 of z, all
    // later items move 10 units back towards the start.
    return DudgeItemAfterSurfRoad(time) ? SurfRoadDatas.at(0).RealLength - SurfRoadDatas.at(0).ZLength : 0;
}

// Call it only once the plan is known to have a surf road, since the start time is read unchecked.
// At speed 10, 2000 ms after the start on a curve of 80 units gives 20 / 80 = 0.25.
float SpawnItem::GetSurfFraction(float time) const {
    return (time - *m_plan.SurfRoadStartTime) * m_speed / 1000 / SurfRoadDatas.at(0).RealLength;
}

bool SpawnItem::DudgeItemInSurfRoad(float time) const {
    // The start time itself is not yet inside, and the end time already counts as after, so no
    // time is both.
    return m_plan.SurfRoadStartTime && time > *m_plan.SurfRoadStartTime && !DudgeItemAfterSurfRoad(time);
}

bool SpawnItem::DudgeItemAfterSurfRoad(float time) const {
    const std::optional<float> start = m_plan.SurfRoadStartTime;
    // The settings are read only when the plan has a surf road; an empty `SurfRoadDatas` then
    // throws.
    return start && time >= *start + SurfRoadDatas.at(0).RealLength * kSurfWindowMsPerUnit;
}

bool SpawnItem::HairInSwing(float time) const {
    return std::ranges::any_of(m_plan.Swings,
                               [&](const auto& swing) { return time > swing.StartTime && time < swing.EndTime; });
}

bool SpawnItem::JudgeInMoveStageByDistance(float pos) const {
    const std::vector<TrackPlan::MoveStage>& stages = m_plan.MoveStages;
    // The platform reaches half a row beyond its first and last rows. With rows from 5000 to 8000
    // ms it covers the z between 4900 and 8100 ms, ends excluded.
    return !stages.empty() && pos > GetPosZByTime(stages.front().StartTime - kHalfPlatformRowMs) &&
           pos < GetPosZByTime(GetMaxStartTime() + kHalfPlatformRowMs);
}

Ref<MoveStageItem> SpawnItem::GetParentMoveStage(float time, int lane) const {
    if (!JudgeHairInMoveStage(time))
        return nullptr;
    const auto tile = std::ranges::find_if(m_moveStageItems, [&](const Ref<MoveStageItem>& item) {
        // References that no longer hold a tile are passed over. A time exactly 100 ms from two
        // rows gets whichever tile of the lane is listed first.
        return item && item->Index == lane && std::abs(item->StartTime - time) <= kHalfPlatformRowMs;
    });
    return tile == m_moveStageItems.end() ? nullptr : *tile;
}
