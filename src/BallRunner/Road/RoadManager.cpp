/*
 * Builds the map from a note text and takes it down again. GeneratorByNote clears the former map,
 * reads the rows into a component on the route object, so that they live with the map, and has the
 * roads built and chained in order. Routines finish what must wait: moving obstacles from their
 * road to the route, and putting the ball under the map. A text that cannot be read is logged and
 * leaves a map without roads, with GenerateComplete still false.
 */
#include "BallRunner/Road/RoadManager.h"

#include "BallRunner/PlayerMgr.h"
#include "BallRunner/Road/IObstacleGen.h"
#include "BallRunner/Road/IRoad.h"
#include "BallRunner/Road/NormalRoadGen.h"
#include "BallRunner/Road/RingRows.h"
#include "BallRunner/Road/RoadMarkers.h"
#include "BallRunner/Road/RouteParent.h"
#include "Run/GameManager.h"

REGISTER_COMPONENT(RoadManager);

namespace {

template <class Marker>
void Mark(ObstacleType type, IRoad& road, const Object& block, Object& route) {
    IObstacleGen generator(type);
    // The block is a child of its road and the marker one of the route, so the position goes
    // through world space.
    generator.Pos = route.ToLocal(block.Position());
    if (const Ref<Object> marker = generator.Generate(route, road.ObstacleList))
        marker->Require<Marker>().Road = road;
}

}  // namespace

void RoadManager::GeneratorByNote(std::optional<std::string_view> noteAsset) {
    GameManager& game = GameManager::Instance();
    DestroyMap();
    MapParent = Object::Create("MapParent");
    RouteParent = Object::Create("RouteParent", MapParent);
    std::vector<RingData>& rows = RouteParent->Add<::RouteParent>().Rows;
    try {
        rows = RingRows::Read(noteAsset.value_or(game.SongNoteAsset));
    } catch (const std::runtime_error& error) {
        return Engine::Log::Error("{}", error.what());
    }

    game.HasEndTurnTable = true;
    // Needed before BuildRoads, as the stars' values are divided by it. It is in ms here and in
    // seconds in the game: 90,000 becomes 90.
    EndNoteTime = RingRows::EndNoteTime(rows);
    game.EndNoteTime = EndNoteTime * 0.001f;
    BuildRoads(rows);

    StartRoutine(CheckPlayerAndSet());
    MapParent->SetLocalEuler({GameManager::Slope, 0, 0});
    GenerateComplete = true;
    SetBuildingParent(RouteParent);
}

void RoadManager::BuildRoads(std::span<RingData> rows) {
    Ref<IRoad> previous;
    for (int number = 0; const std::span<RingData> segment : RingRows::Segments(rows)) {
        // Segments that are skipped count too, so a road's number is its segment's place. If the
        // second is not a road, the next road is number 3.
        ++number;
        if (!segment.front().CanInstatiate)
            continue;
        if (segment.front().Type != RingData::kRoadStart) {
            if (!previous)
                Engine::Log::Error("路面生成错误！");
            continue;
        }

        NormalRoadGen generator(segment, *RouteParent, number, previous);
        generator.Generate();
        IRoad& road = *generator.Road();
        if (!road.RoadBlockGos.empty())
            GenerateRoadEnd(road, *road.RoadBlockGos.back());
        if (previous)
            previous->NextRoad = road;
        // `previous` moves on to this road, and its old value, null for the first road, becomes
        // the link back.
        road.LastRoad = std::exchange(previous, road);
        StartRoutine(_ChangeObsParentAndMergeRoad());
    }
}

void RoadManager::GenerateRoadEnd(IRoad& road, const Object& endRoadGo) {
    Mark<RoadEnd>(ObstacleType::RoadEnd, road, endRoadGo, *RouteParent);
}

void RoadManager::GenerateRoadSoonEnd(IRoad& road, const Object& endRoadGo) {
    Mark<RoadSoonEnd>(ObstacleType::RoadSoonEnd, road, endRoadGo, *RouteParent);
}

Engine::Routine RoadManager::_ChangeObsParentAndMergeRoad() {
    // Emptying the shared list means that an obstacle is taken by one routine only. The references
    // are tested again after the wait, since an obstacle may be gone by then.
    const std::vector<Ref<Object>> obstacles = std::exchange(ObstacleList, {});
    // The one that may remain is the last ramp's, which runs for half the song.
    co_await Engine::Until([] { return GameManager::Instance().FixesdUpdateActionList().size() <= 1; });
    for (const Ref<Object>& obstacle : obstacles) {
        if (obstacle)
            obstacle->SetParent(RouteParent);
    }
}

Engine::Routine RoadManager::CheckPlayerAndSet() {
    // A reference to the manager's own field and not a copy, so that the wait sees a ball that is
    // made later.
    const Ref<Player>& ball = PlayerMgr::Instance().CurrentPlayer;
    co_await Engine::Until([&ball] { return static_cast<bool>(ball); });
    ball->SetParent(MapParent);
    ball->SetCurrentNeedHitSoundPointRingData(0);
}

void RoadManager::SetBuildingParent(const Ref<Object>& parent) {
    for (const Ref<Object>& building : BuildingList) {
        if (building)
            building->SetParent(parent);
    }
}

void RoadManager::DestroyMap() {
    // Routines still waiting would otherwise go on to move objects under a map that is gone.
    StopRoutines();
    GameManager::Instance().ForgetRings();
    GenerateComplete = false;
    LastRampway = nullptr;
    const Ref<Object> map = std::exchange(MapParent, nullptr);
    if (!map)
        return;

    PlayerMgr& players = PlayerMgr::Instance();
    // CheckPlayerAndSet may not have run yet, so the ball goes with the map only when it really is
    // inside it.
    if (players.CurrentPlayer && players.CurrentPlayer->Self().IsInside(*map)) {
        players.DestroyPlayer();
        players.DestroyCompanions();
    }
    map->SetActive(false);
    map->Destroy();
}
