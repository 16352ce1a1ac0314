// Stairs: one-unit steps along a lane, between the stair codes of the note rows.
#include "Data/ConstData.h"
#include "Engine/Render/MeshRenderer.h"
#include "Track/SpawnItem.h"

namespace {

constexpr float kHalfStep = 0.5f;
constexpr float kGroundLevel = 0.25f;  // a finishing stair goes down until it is below this
constexpr float kTriggerLead = 0.3f;
constexpr float kTriggerY = 0.5f;
const Vec3 kTriggerSize{10, 2, 0.5f};

// Only Stair is level and only DownStair descends; any other code, StartStair included, climbs.
float RiseOf(EItemType code) {
    if (code == EItemType::Stair)
        return 0;
    return code == EItemType::DownStair ? -ConstData::StairHeight : ConstData::StairHeight;
}

}  // namespace

// Builds one staircase. The cursor carries height, z and material from flight to flight, so the
// flights join up, and the first material alternates from one staircase to the next.
void SpawnItem::CreateStair(const TrackPlan::StairSection& section) {
    StairCursor cursor{GetStairPos(section), m_createStairCount++ % 2};
    const float startZ = cursor.Position.z;
    // Added before the first step, because CreateEachStair appends its heights to the last
    // section.
    m_stairSections.push_back({section.Line, startZ, {}});
    MakeTrigger(
        AddMarker("HoleCollider", ConstData::StairStartTag, {cursor.Position.x, kTriggerY, startZ - kTriggerLead}),
        kTriggerSize);

    // Each code shapes the steps up to the next code, and the last one only marks the end. Steps
    // are rounded up: 950 ms at speed 10 is 9.5 units, so 10 steps.
    for (std::size_t k = 0; k + 1 < section.Codes.size(); ++k) {
        const float milliseconds = section.Codes[k + 1].StartTime - section.Codes[k].StartTime;
        const int steps = static_cast<int>(std::ceil(milliseconds * m_speed / 1000));
        CreateStairFlight(cursor, steps, RiseOf(static_cast<EItemType>(section.Codes[k].StairType)));
    }
    // Ends only because StairHeight is above zero. A stair already below the level adds no steps
    // here.
    while (cursor.Position.y >= kGroundLevel)
        CreateStairFlight(cursor, 1, -ConstData::StairHeight);

    const float endZ = cursor.Position.z;
    MakeTrigger(AddMarker("HoleCollider", ConstData::StairEndTag, {0, kTriggerY, endZ + kTriggerLead}), kTriggerSize);
    CreateStairFlight(cursor, 1, 0);
}

Vec3 SpawnItem::GetStairPos(const TrackPlan::StairSection& section) const {
    return {LaneX(section.Line), 0, GetPosZByTime(section.Codes.front().StartTime)};
}

// Places a step first and moves on after it, so a flight begins at the height the previous one
// reached.
void SpawnItem::CreateStairFlight(StairCursor& cursor, int steps, float rise) {
    for (int i = 0; i < steps; ++i) {
        CreateEachStair(cursor);
        cursor.Position += Vec3(0, rise, 1);
        cursor.MaterialIndex = 1 - cursor.MaterialIndex;
    }
}

void SpawnItem::CreateEachStair(const StairCursor& cursor) {
    // Recorded even without a template, as FindStairStep takes the position in this list as the
    // step's distance from the start.
    m_stairSections.back().Heights.push_back(cursor.Position.y);
    const Ref<Object> cube = GetEntityByEItemType(EItemType::Cube);
    if (!cube)
        return;
    // Not from the pool: merging is about to destroy it.
    const Ref<Object> step = Engine::Instantiate(*cube, cursor.Position, {}, StaitContentOnRoadObj);
    step->SetLocalScale(ConstData::StairScale);
    step->Require<Engine::MeshRenderer>().SetMaterial(RoadMaterial.at(cursor.MaterialIndex));
}

bool SpawnItem::DudgeRoadShouldEmpty(Vec3 point) const {
    return FindStairStep(LaneAt(point.x), point.z).has_value();
}

// Lists the lanes with a stair at this z, one digit each: lanes 1 and 3 give "13". The member Line
// is overwritten by each call.
std::string SpawnItem::DudgeCurrentPosZLineIndex(Vec3 point) {
    Line.clear();
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (DudgeRoadShouldEmpty({LaneX(lane), 0, point.z}))
            Line += std::to_string(lane);
    }
    return Line;
}

float SpawnItem::GetStairCurrentY(int index, float posz) const {
    return FindStairStep(index, posz).value_or(0);
}

std::optional<float> SpawnItem::FindStairStep(int lane, float z) const {
    for (const StairSectionPosZ& section : m_stairSections) {
        // Steps are centred on whole units from the start. With StartZ 100, z 100.5 is still step
        // 0 and 100.6 is step 1; 99.5 gives -1 and is outside.
        const float step = std::ceil(z - section.StartZ - kHalfStep);
        if (section.Line == lane && step >= 0 && step < std::ssize(section.Heights))
            return section.Heights[static_cast<std::size_t>(step)];
    }
    return std::nullopt;
}
