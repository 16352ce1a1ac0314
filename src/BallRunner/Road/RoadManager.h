#pragma once

#include "Framework/Core/MonoSingleton.h"

#include <optional>
#include <span>

class IRoad;
class Rampway;
struct RingData;

/// Builds the ball's chain of roads from a note text.
class RoadManager : public MonoSingleton<RoadManager> {
public:
    Ref<Object> MapParent;    // tilted by the slope; it holds the ball and the route
    Ref<Object> RouteParent;  // holds the roads
    bool GenerateComplete = false;
    float EndNoteTime = 1;  // ms
    std::vector<Ref<Object>> BuildingList;

    // For the generator of the road that is being built.
    Ref<Rampway> LastRampway;
    std::vector<Ref<Object>> ObstacleList;

    /// From the current song's notes unless given others, in place of any earlier map. For a text that is no good,
    /// the log says why and `GenerateComplete` stays false.
    void GeneratorByNote(std::optional<std::string_view> noteAsset = {});
    void GenerateRoadEnd(IRoad& road, const Object& endRoadGo);
    void GenerateRoadSoonEnd(IRoad& road, const Object& endRoadGo);

    void SetBuildingParent(const Ref<Object>& parent);
    void EndGame() { BuildingList.clear(); }
    /// With whatever is on it, the ball included.
    void DestroyMap();

private:
    void BuildRoads(std::span<RingData> rows);
    /// Until the flight simulations have hung them at their heights, obstacles have to stay in their road's space.
    Engine::Routine _ChangeObsParentAndMergeRoad();
    Engine::Routine CheckPlayerAndSet();
};
