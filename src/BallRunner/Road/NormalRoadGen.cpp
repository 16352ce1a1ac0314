// The road itself: its blocks, its lanes, its surface and the catcher below it.

#include "BallRunner/Road/NormalRoadGen.h"

#include "BallRunner/BallChannels.h"
#include "BallRunner/Obstacles/Obstacles.h"
#include "BallRunner/Road/RingRows.h"
#include "BallRunner/Road/RoadManager.h"
#include "BallRunner/RoadType.h"
#include "Data/ObjectTagType.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Mesh.h"
#include "Run/GameManager.h"

namespace {

// The first road begins this many blocks before zero, at block -6; a road with one above it begins
// at its first row instead.
constexpr int kBlocksBehindStart = 6;
constexpr int kBlocksPerLine = 3;
constexpr float kSurfaceSkin = 0.05f;  // a ball at rest barely touches the blocks themselves

int BlockAt(int milliseconds) {
    return Engine::ToInt(GameManager::Instance().LengthOf(milliseconds));
}

// Corners are numbered by bits: 1 picks x, 2 picks y and 4 picks z from `most`, so corner 5 is
// (most.x, least.y, most.z). The face table relies on that numbering.
void AddBox(Engine::Mesh& mesh, Vec3 least, Vec3 most) {
    constexpr std::uint32_t kFaces[][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                           {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    for (int corner = 0; corner < 8; ++corner)
        mesh.Vertices.push_back({glm::mix(least, most, glm::bvec3(corner & 1, corner & 2, corner & 4))});
    for (const auto& face : kFaces) {
        for (const int corner : {0, 1, 2, 0, 2, 3})
            mesh.Indices().push_back(first + face[corner]);
    }
}

}  // namespace

// The order matters. CreateRoad sizes the table of removed lanes that the rows fill, and the
// blocks are laid from the filled table. The lane centre and the surface look at only as many
// entries as blocks were laid, so a missing block template leaves them nothing to work on.
void NormalRoadGen::Generate() {
    CreateRoad();
    for (RingData& row : m_rows)
        AddRow(row);
    AddFallCatcher();
    LayBlocks();
    SetLaneCentre();
    MergeSurface();
    if (m_above)
        m_road->Self().SetLocalY(m_above->Self().LocalPosition().y - GameManager::RoadHorizontalDis);
}

void NormalRoadGen::CreateRoad() {
    Object& object = *Object::Create(fmt::format("road_{}", m_number), m_parent);
    object.SetTag(ObjectTagType::Road);
    m_road = object.Add<NormalRoad>();
    m_road->Number = m_number;
    m_road->FirstRoadRingData = &m_rows.front();
    m_road->EndRoadRingData = &RingRows::EndOf(m_rows);
    m_road->EndRingData = &m_rows.back();

    m_firstBlock = m_above ? BlockAt(m_rows.front().Path) : -kBlocksBehindStart;
    // Counted from the first block: a first road that ends at block 10 gets 10 - (-6) = 16 blocks,
    // from -6 to 9. An end before the start gives none.
    m_blockCount = std::max(BlockAt(m_road->EndRoadRingData->Path) - m_firstBlock, 0);
    // The extra entry takes a row that falls right on the road's end. No block is laid for it, but
    // RemoveLane can still fill back from it.
    m_removedLanes.resize(m_blockCount + 1);
}

Ref<Object> NormalRoadGen::Place(ObstacleType type, Vec3 pos) {
    IObstacleGen& generator = m_obstacleGen.try_emplace(type, type).first->second;
    generator.Pos = pos;
    const Ref<Object> placed = generator.Generate(m_road->Self(), m_road->ObstacleList);
    if (placed)
        RoadManager::Instance().ObstacleList.push_back(placed);
    return placed;
}

LaneSet* NormalRoadGen::RemovedLanesAt(const RingData& row) {
    const int index = BlockAt(RingDataManager::GetStartTime(row)) - m_firstBlock;
    return index >= 0 && index < std::ssize(m_removedLanes) ? &m_removedLanes[index] : nullptr;
}

/// When the row before removes a lane too, this row's lanes are gone all the way back to it.
void NormalRoadGen::RemoveLane(const RingData& row, int lane) {
    LaneSet* here = RemovedLanesAt(row);
    if (!here)
        return;
    here->set(lane);
    LaneSet* before = &row == &m_rows.front() ? nullptr : RemovedLanesAt(*row.LastRingData);
    // Both point into one vector, so they compare by position, and rows that share a block fill
    // nothing. With the row before at entry 4 and this one at 8, entries 5 to 7 become copies of
    // 8. A second lane in the same row repeats the fill with both lanes.
    if (before && before < here && before->any())
        std::fill(before + 1, here, *here);
}

void NormalRoadGen::AddFallCatcher() {
    const float z = m_above ? GameManager::Instance().LengthOf(RingDataManager::GetStartTime(m_rows.front())) : 0;
    if (const Ref<RoadFall> catcher = Place<RoadFall>(ObstacleType::RoadFall, {0, 0, z})) {
        catcher->Road = m_road;
        catcher->ChangeCollider(m_blockCount, std::max(-m_firstBlock, 0));
    }
}

void NormalRoadGen::LayBlocks() {
    const RoadType roadType = BallChannels::HasNewScene() ? RoadType::Normal2 : RoadType::Normal;
    const Ref<Object> model = Engine::FindTemplate(fmt::format("InMap/{}", Engine::EnumName(roadType)));
    if (!model)
        return Engine::Log::Error("撞击点预制体为空，类型{0}，是不是预制体名字没配！", Engine::EnumName(roadType));

    for (int index = 0; index < m_blockCount; ++index) {
        const int z = m_firstBlock + index;
        NormalRoadBlock& block = Engine::Instantiate(*model, m_road->Self())->Require<NormalRoadBlock>();
        block.Self().SetLocalPosition({0, 0, z});
        m_road->RoadBlockGos.emplace_back(block.Self());

        // Counting by z and not by index keeps the lines on the same multiples of three on each
        // road: -3, 0, 3 and so on.
        if (roadType == RoadType::Normal && index == 0)
            block.UseOnelineInvMat();
        else if (roadType == RoadType::Normal && z % kBlocksPerLine == 0)
            block.UseOnelineMat();
        if (m_removedLanes[index].any())
            block.Remove(m_removedLanes[index]);
    }
}

/// The first block that lacks a lane speaks for the whole road, and for its last ramp.
void NormalRoadGen::SetLaneCentre() {
    const auto laid = std::span(m_removedLanes).first(m_road->RoadBlockGos.size());
    const auto first = std::ranges::find_if(laid, [](LaneSet lanes) { return lanes.any(); });
    if (first == laid.end())
        return;

    using enum RoadCenter;
    // Indexed by the removed lanes as bits, the left lane being 1. With the left and middle lanes
    // gone the index is 3, which gives Right, the centre of the one lane that remains.
    constexpr RoadCenter kCentreByRemoved[] = {Middle,     MiddleRight, MiddleLeft, Right,
                                               MiddleLeft, Middle,      Left,       MiddleRight};
    m_road->RoadCenter = kCentreByRemoved[first->to_ulong()];
    m_road->RoadCnt = kLaneCount - static_cast<int>(first->count());
    if (m_rampEnd)
        m_rampEnd->Remove(*first);
}

/// One trigger for the whole road, so that the ball lands on it once and leaves it once.
void NormalRoadGen::MergeSurface() {
    const int laid = static_cast<int>(m_road->RoadBlockGos.size());
    const auto mesh = std::make_shared<Engine::Mesh>();
    for (int lane = 0; lane < kLaneCount; ++lane) {
        // Each removed block closes the run before it, and the extra step at `laid` closes the
        // last one. With 10 blocks and the lane gone at 4 and 5, the boxes cover 0 to 3 and 6 to
        // 9; at 5 the run is empty and adds none.
        for (int from = 0, to = 0; to <= laid; ++to) {
            if (to < laid && !m_removedLanes[to][lane])
                continue;
            // Blocks are centred on their position, hence the half unit. The left lane spans x
            // from -1.5 to -0.5, and y from -0.5 to 0.55, just above the road's surface at 0.5.
            const Vec3 corner = Vec3(XOfLane(lane), 0, m_firstBlock + from) - 0.5f;
            if (to > from)
                AddBox(*mesh, corner, corner + Vec3(1, 1 + kSurfaceSkin, to - from));
            from = to + 1;
        }
    }

    Object& surface = *Object::Create("Surface", m_road->Self());
    surface.SetTag(ObjectTagType::Road);
    Engine::MeshCollider& trigger = surface.Add<Engine::MeshCollider>();
    trigger.IsTrigger = true;
    trigger.SetMesh(mesh);
}
