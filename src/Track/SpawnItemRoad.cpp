// The road, the sky roads and the moving platform, all laid before the run.
#include "Data/ConstData.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/ObjectPoolExtensions.h"
#include "Run/GameController.h"
#include "Run/GameManager.h"
#include "Screens/Run/StartUpWnd.h"
#include "Track/Items/MoveStageController.h"
#include "Track/Items/MoveStageItem.h"
#include "Track/SpawnItem.h"

namespace {

// A road piece is centred on its z. Its first 20 children are tiles, row by row from the far one.
constexpr int kPieceRows = 4;
constexpr float kPieceLength = kPieceRows;
constexpr float kHalfPiece = kPieceLength / 2;
constexpr float kSwingLanding = 2.5f;  // the road is back this far before a swing's end
constexpr float kSkyPieceMs = 400;
constexpr float kPlatformRowMs = 200;
constexpr float kPlatformY = -0.25f;

/// Leaves out the lanes that a sky line's mask has a "0" for, and moves the borders in to the lanes that are left.
void ShapeSkyPiece(Object& piece, std::string mask) {
    // A short mask is filled up with "1", so lanes it doesn't mention keep their tiles, and
    // characters past the last lane are dropped.
    mask.resize(kLaneCount, '1');
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (mask[lane] == '0') {
            piece.Require(std::to_string(lane + 1)).SetActive(false);
            piece.Require(std::to_string(lane + 1 + kLaneCount)).SetActive(false);
        }
    }
    // The borders follow the outermost lanes left. With five lanes, the mask 01110 has its first
    // lane at 1 and its last at 3, so "22" goes to x 1 and "21" to 3 - 4 = -1. A mask of zeros
    // alone hides the whole piece.
    if (const std::size_t first = mask.find_first_not_of('0'); first != mask.npos) {
        piece.Require("22").SetLocalX(static_cast<float>(first));
        piece.Require("21").SetLocalX(static_cast<float>(mask.find_last_not_of('0')) - (kLaneCount - 1));
    } else {
        piece.SetActive(false);
    }
}

}  // namespace

// A coroutine that lays everything in one go and merges it two frames later. LayRoad has to run
// before SpawnMoveStage, because it queues the extra platform rows in m_extraStages that
// SpawnMoveStage then takes up.
Engine::Routine SpawnItem::SpawnRoad() {
    const Ref<Object> controller = GameController::Instance->Self();
    const float songLength = GetRoadLeng(GameController::Instance->SongEndTime);
    // Swings and the surf road interrupt the ground, so the road is then split into stretches
    // under the controller, and each stretch is merged by itself.
    const bool hasGaps = !m_plan.Swings.empty() || m_plan.SurfRoadStartTime;

    const Ref<Object> lastStretch = LayRoad(songLength + kPieceLength, hasGaps);
    SpawnSkyRoad(*lastStretch);
    SpawnMoveStage();

    // The tiles under stairs drop out on their first frame.
    co_await Engine::Frames(2);
    if (!lastStretch || !GameManager::Instance().CompleteInitMp3)
        co_return;  // another song is loading, and has cleared this road away
    for (const Ref<Object>& stretch : hasGaps ? controller->Children() : std::vector{controller})
        MergeIntoSolids(*stretch);

    // Half a unit past a piece's centre. A songLength of 10 gives 4 * (2 + 1) + 0.5 = 12.5, which
    // lies on the piece centred on 12. That piece exists because LayRoad got one piece length more
    // than the song.
    const float finishZ = kPieceLength * (std::floor(songLength / kPieceLength) + 1) + 0.5f;
    // Made after the merge, so it stays an object of its own.
    if (const Ref<Object> finish = GetEntityByEItemType(EItemType::Road_Finish))
        CurrentRoadFinish = Engine::Instantiate(*finish, {0, 0.1f, finishZ}, {}, hasGaps ? lastStretch : nullptr);

    StartUpWnd::CloseIfOpen();
}

// Walks along the road piece by piece and returns the stretch that was opened last, or the
// controller itself if there are no gaps. Without a road template that stretch stays empty but is
// still returned.
Object& SpawnItem::LayRoad(float length, bool hasGaps) {
    Object& controller = GameController::Instance->Self();
    int stretchCount = 0;
    const auto openStretch = [&] { return Object::Create("Road" + std::to_string(stretchCount++), controller); };
    Ref<Object> stretch = hasGaps ? openStretch() : controller;

    const Ref<Object> original = GetEntityByEItemType(EItemType::Road_Test01);
    auto hole = m_plan.Holes.begin();
    for (float z = 0; original && z < length; z += kPieceLength) {
        if (IsInGap(z)) {
            // Only the first missing piece of a gap opens a stretch. If the pieces at 12 and 16
            // are missing, the new stretch is opened at 12 and gets its first piece at 20.
            if (!IsInGap(z - kPieceLength))
                stretch = openStretch();
            continue;
        }
        if (GiveWayToPlatform(z))
            continue;

        // Not from the pool: merging is about to destroy it.
        Object& piece = *Engine::Instantiate(*original, GetRoadPos(z), {}, stretch);
        CutEachRoad(GetRoadFlag(z), piece);
        // One iterator serves the whole road, which relies on the holes being in time order. Holes
        // that fell on a skipped piece lie below z by now; they are passed over without a marker.
        for (; hole != m_plan.Holes.end() && GetHoleValue(*hole) < z + kPieceLength; ++hole) {
            if (GetHoleValue(*hole) >= z)
                HoleOut(piece, GetHoleValue(*hole), hole->Lanes);
        }
    }
    return *stretch;
}

bool SpawnItem::IsInGap(float z) const {
    if (const auto surf = m_plan.SurfRoadStartTime) {
        const float start = GetPosZByTime(*surf);
        if (z >= start && z <= start + SurfRoadDatas.at(0).ZLength)
            return true;
    }
    return std::ranges::any_of(m_plan.Swings, [&](const TrackPlan::Swing& swing) {
        // A swing from z 10 to 30 leaves out pieces centred between 12 and 27.5, so those at 16,
        // 20 and 24. The ones at 12 and 28 stay as its edges, and GetRoadFlag decides whether they
        // lose rows.
        return z > GetPosZByTime(swing.StartTime) + kHalfPiece && z < GetPosZByTime(swing.EndTime) - kSwingLanding;
    });
}

// Tells whether the platform replaces the piece at z. Its extra rows wait in m_extraStages, since
// the front of MoveStages still marks the platform's start for the pieces to come.
bool SpawnItem::GiveWayToPlatform(float z) {
    if (m_plan.MoveStages.empty())
        return false;
    const float first = GetPosZByTime(m_plan.MoveStages.front().StartTime);
    const float last = GetPosZByTime(GetMaxStartTime());
    if (z <= first || z >= last)
        return false;

    GameLog::Error("移动路面");
    // Where the missing piece reaches well beyond the platform, the platform gains a row.
    if (z - first <= 1) {
        // With the platform starting at 11, the missing piece at 12 would have covered 10 to 14
        // and left 10 to 11 bare, so a copy of the first row is queued 200 ms earlier.
        m_extraStages.push_back(m_plan.MoveStages.front());
        m_extraStages.back().StartTime -= kPlatformRowMs;
    } else if (last - z < 1) {
        m_extraStages.push_back(m_plan.MoveStages.back());
        m_extraStages.back().StartTime += kPlatformRowMs;
    }
    return true;
}

// Says how many rows CutEachRoad takes off a piece at the edge of a platform or swing: positive
// from the far end, negative from the near end, 0 for none. The platform is asked first, and the
// piece at z 0 is never cut for it.
int SpawnItem::GetRoadFlag(float z) const {
    if (!m_plan.MoveStages.empty() && z != 0) {
        const float first = GetPosZByTime(m_plan.MoveStages.front().StartTime);
        const float last = GetPosZByTime(GetMaxStartTime());
        if (z > first - kHalfPiece && z < last + kHalfPiece) {
            const bool isBefore = z <= first;
            // The closer the piece's centre is to the platform, the more of it overlaps. With the
            // platform starting at 12.5, the piece at 12 loses two far rows and ends at 12;
            // starting at 13.5, it loses one and ends at 13.
            const int rows = (isBefore ? first - z : z - last) < 1 ? 2 : 1;
            GameLog::Error("需要裁切{}{}", isBefore ? "前" : "后", rows);
            return isBefore ? rows : -rows;
        }
    }
    for (const TrackPlan::Swing& swing : m_plan.Swings) {
        const float start = GetPosZByTime(swing.StartTime);
        const float end = GetPosZByTime(swing.EndTime);
        if (z > end - kSwingLanding && z < end)
            return -1;
        if (z > start && z < start + kHalfPiece)
            return 2;
    }
    return 0;
}

// Tiles are numbered from the far row. With five lanes, flag 2 hides tiles 0 to 9 and flag -1
// starts at row 3 and hides 15 to 19.
void SpawnItem::CutEachRoad(int roadFlag, Object& road) {
    const int firstRow = roadFlag > 0 ? 0 : kPieceRows + roadFlag;
    for (int tile = 0; tile < std::abs(roadFlag) * kLaneCount; ++tile)
        road.Child(firstRow * kLaneCount + tile).SetActive(false);
}

float SpawnItem::GetHoleValue(const TrackPlan::Hole& hole) const {
    // Shifted by half a piece so that the piece centred on z owns the values from z up to z + 4. A
    // hole at 10 becomes 12 and falls to the piece at 12, which covers 10 to 14.
    return GetRoadLeng(hole.Time) + kHalfPiece;
}

void SpawnItem::HoleOut(Object& piece, float holePos, const std::vector<int>& lanes) {
    // Rows count from the far end while the value grows away from the near end, hence the
    // reversal: 12 on the piece at 12 is row 3, the nearest. The value must lie within the piece,
    // as LayRoad ensures.
    const int row = kPieceRows - 1 - static_cast<int>(holePos - piece.Position().z);
    for (const int lane : lanes) {
        Object& tile = piece.Child(row * kLaneCount + lane);
        tile.SetActive(false);
        Object& marker = MarkHole(tile.Position());
        marker.SetName(fmt::to_string(holePos));
        MakeTrigger(marker, {0.8f, 1.5f, 0.8f});
        if (const Ref<Object> look = GetEntityByEItemType(EItemType::Hole))
            Engine::Instantiate(*look, marker);
    }
}

void SpawnItem::SpawnSkyRoad(Object& parent) {
    const std::vector<NoteData>& rows = m_plan.SkyLines;
    const Ref<Object> original = GetEntityByEItemType(EItemType::Road_Test02);
    // Sky rows work in pairs, one opening a stretch and the next closing it, and the opening row's
    // mask shapes all of its pieces. A last row without a partner lays nothing.
    for (std::size_t open = 0; original && open + 1 < rows.size(); open += 2) {
        for (float time = rows[open].StartTime; time < rows[open + 1].StartTime; time += kSkyPieceMs)
            ShapeSkyPiece(*Engine::Instantiate(*original, GetSkyRoadPos(time), {}, parent), rows[open].SkyLine);
    }

    constexpr float kExitDelayMs = 1000;
    for (const float endTime : GameManager::GetTime()) {
        // An end time of 0 gets no exit trigger.
        if (endTime != 0)
            MakeTrigger(
                AddMarker("testCollider", ConstData::OutSkylineTag, {0, 2, GetPosZByTime(endTime + kExitDelayMs)}),
                {5, 10, 1});
    }
}

void SpawnItem::SpawnMoveStage() {
    GameLog::Error("生成移动舞台");
    std::vector<TrackPlan::MoveStage>& stages = m_plan.MoveStages;
    // The queue is emptied as it is taken over, so a later call can't add the same rows twice.
    // Sorting then brings an earlier extra row to the front, where the holder's position is read.
    std::ranges::move(std::exchange(m_extraStages, {}), std::back_inserter(stages));
    std::ranges::stable_sort(stages, {}, &TrackPlan::MoveStage::StartTime);
    const Ref<Object> original = GetEntityByEItemType(EItemType::yidongkuai);
    if (stages.empty() || !original)
        return;

    Object& holder = *GameController::Instance->MoveStageTrs;
    // The holder is placed before it has tiles, as moving it afterwards would carry them along.
    holder.SetPosition({LaneX(stages.front().Index), kPlatformY, GetPosZByTime(stages.front().StartTime)});
    holder.GetOrAdd<MoveStageController>().Init(stages.front().Width);

    for (const TrackPlan::MoveStage& stage : stages) {
        for (int j = 0; j < stage.Width; ++j) {
            // A platform one tile wide has a single tile that counts as both edge and right end,
            // so it is turned as well.
            const bool isRight = j == stage.Width - 1;
            Object& tile = *ObjectPoolExtensions::Spawn(*original, holder);
            tile.SetLocalEuler({0, isRight ? 180 : 0, 0});
            tile.SetLocalScale({1, 0.6f, 1});
            tile.SetPosition({LaneX(stage.Index + j), kPlatformY, GetPosZByTime(stage.StartTime)});

            MoveStageItem& item = tile.GetOrAdd<MoveStageItem>();
            item.Init(stage.Index + j, stage.StartTime, j == 0 || isRight, isRight, stage.Width);
            m_moveStageItems.push_back(item);
        }
    }
}
