/*
 * Prepares a song's track before its items are placed. Creation looks up the item templates.
 * `GetSwingTime` then stops any build still under way and starts a coroutine that turns the rows
 * into a plan, resets the state of the last song, builds the stairs and lastly lays the road. The
 * plan has to come first, because the stairs, the star marks and the fan lists are all drawn from
 * it.
 */
#include "Track/SpawnItem.h"

#include "Data/ConstData.h"
#include "Data/DataManager.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/MeshRenderer.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/MergeUtils.h"
#include "Framework/Core/ObjectPoolExtensions.h"
#include "Run/GameController.h"
#include "Run/GameManager.h"
#include "Run/PlayerController.h"

REGISTER_COMPONENT(SpawnItem);

namespace {

constexpr float kPrePassDelay = 0.005f;   // seconds: lets the last run's objects go first
constexpr float kSkyLineClimb = 3;        // units for each second between a fan and its sky line
constexpr int kGradientHairChoices = 30;  // one of the first so many pickups is the gradient one

/// A merged stretch is drawn whole or not at all, so it is kept to about what the fog lets one see.
constexpr int kVerticesPerStretch = 4096;

#define NAMED(type)                                                                                                    \
    { EItemType::type, #type }
/// The items that have a template of their own name.
const std::map<EItemType, const char*> kTemplateNames{
    NAMED(Hair),           NAMED(Props_Hair),  NAMED(Magnet),     NAMED(DoubleHair),  NAMED(HairEffect),
    NAMED(Gear),           NAMED(Gear_Half),   NAMED(Gear_Full),  NAMED(RightSkySaw), NAMED(LeftSkySaw),
    NAMED(VerticalSkySaw), NAMED(Scissors),    NAMED(LargeSwing), NAMED(SurfRoad),    NAMED(Road_Test01),
    NAMED(Road_Test02),    NAMED(Road_Finish), NAMED(Cube),       NAMED(Hole),        NAMED(yidongkuai),
    NAMED(Door_Blue),      NAMED(Door_Green),  NAMED(Door_Red),   NAMED(Pipeline_L),  NAMED(Pipeline_R),
};
#undef NAMED

}  // namespace

void SurfRoadData::Describe(Engine::Fields<SurfRoadData>& fields) {
    fields.Add("SurfRoadId", &SurfRoadData::SurfRoadId)
        .Add("ZLength", &SurfRoadData::ZLength)
        .Add("RealLength", &SurfRoadData::RealLength);
}

void SpawnItem::Describe(Engine::Fields<SpawnItem>& fields) {
    fields.Add("ItemContentOnRoadObj", &SpawnItem::ItemContentOnRoadObj)
        .Add("StaitContentOnRoadObj", &SpawnItem::StaitContentOnRoadObj)
        .Add("BuildingParent", &SpawnItem::_buildingParent)
        .Add("RoadMaterial", &SpawnItem::RoadMaterial)
        .Add("Baffles", &SpawnItem::Baffles)
        .Add("Fans", &SpawnItem::Fans)
        .Add("Building", &SpawnItem::Building)
        .Add("IsLandGo", &SpawnItem::IsLandGo)
        .Add("SurfRoadDatas", &SpawnItem::SurfRoadDatas);
}

void SpawnItem::OnCreate() {
    Instance = this;
    std::vector<std::string> missing;
    for (const auto& [type, name] : kTemplateNames) {
        const std::string path = std::string("Item/") + name;
        m_templates[type] = Engine::FindTemplate(path);
        // A missing template keeps its empty entry, so the track is still built without that item,
        // and all the missing names go into one log line.
        if (!m_templates[type])
            missing.push_back(path);
    }
    if (!missing.empty())
        GameLog::Error("The track goes without {}: the package has no such templates",
                       fmt::to_string(fmt::join(missing, ", ")));
}

Ref<Object> SpawnItem::GetEntityByEItemType(EItemType type) {
    GameManager& game = GameManager::Instance();
    // The type is tested first, so asking for another item does not use up the one-time flag. The
    // border is changed on the template itself, not on one placed piece.
    if (type == EItemType::Road_Test01 && (std::exchange(game.IsCanChangeRoadBorder, false) || game.IsChirstmasScene) &&
        m_templates[type])
        RecolorRoadBorder(*m_templates[type]);
    return m_templates[type];
}

void SpawnItem::RecolorRoadBorder(Object& roadPiece) const {
    constexpr int kFirstSceneId = 1001;
    const int scene =
        GameManager::Instance().IsChirstmasScene ? ConstData::ChirstmasBackgroundId : DataManager::CurrentSceneId.Get();
    const auto& materials = GameController::Instance->RoadBorderMaterials;
    // Materials are listed in order of scene id from 1001, so scene 1003 takes the material at
    // index 2. A scene outside the list leaves the border as it is.
    if (scene < kFirstSceneId || scene - kFirstSceneId >= std::ssize(materials))
        return;
    for (const char* border : {"21", "22"})
        roadPiece.Require(border).Require<Engine::MeshRenderer>().SetMaterial(materials[scene - kFirstSceneId]);
}

void SpawnItem::GetSwingTime(const std::vector<NoteData>& newNotes) {
    m_building.Stop();
    m_isPlanned = false;
    // The pre-pass reads the last row, so it must not start without rows. An empty list just ends
    // the old build and leaves the track unplanned.
    if (!newNotes.empty())
        m_building = StartRoutine(BuildTrack(newNotes));
}

// The rows are taken by value because the coroutine goes on after its caller has returned, when a
// reference might no longer hold.
Engine::Routine SpawnItem::BuildTrack(std::vector<NoteData> notes) {
    co_await Engine::Seconds(kPrePassDelay);
    RunPrePass(notes);

    for (const TrackPlan::StairSection& section : m_plan.Stairs)
        CreateStair(section);
    MergeIntoSolids(*StaitContentOnRoadObj);

    // Raised before the road is laid, so `CreateItem` need not wait for `SpawnRoad` to end.
    m_isPlanned = true;
    co_await SpawnRoad();
}

void SpawnItem::RunPrePass(const std::vector<NoteData>& notes) {
    m_plan = TrackPlan::From(notes);
    // Every z is a time multiplied by this speed, so a speed of zero would put the whole track at
    // z 0. The last known speed is kept instead.
    if (const Ref<PlayerController> player = PlayerController::Instance; player && player->Player_Speed > 0)
        m_speed = static_cast<float>(player->Player_Speed);

    m_nextRow = 0;
    m_currentHairIndex = 0;
    m_scrollMulticolorIndex = Engine::Random::Range(0, kGradientHairChoices);
    m_stairSections.clear();
    m_moveStageItems.clear();
    TempCurrentSceneSurfRoadSplineConputer = nullptr;
    TotalHairScore = m_plan.HairRows * ConstData::SingleHairScore;

    // The song's length is the time of its last row, which must be above zero for the division
    // below; `NoteReader` gives no rows otherwise. A star at 30000 ms in a song of 120000 ms is
    // marked at 0.25.
    const float endTime = GameController::Instance->SongEndTime = notes.back().StartTime;
    for (const float time : m_plan.StarTimes)
        GameManager::Instance().AddStarValue(time / endTime);

    // These three lists run in step, one entry for each fan, so they must be cleared and filled
    // together.
    AllFansTime.clear();
    SkyLineAndFanTimeDifference.clear();
    SkyLineHeight.clear();
    for (const TrackPlan::Fan& fan : m_plan.Fans) {
        const float flight = fan.SkyLineTime - fan.Time;
        AllFansTime.push_back(fan.Time);
        SkyLineAndFanTimeDifference.push_back(flight);
        // A sky line that opens 2000 ms after its fan lies 2 * 3 = 6 units up.
        SkyLineHeight.push_back(flight / 1000 * kSkyLineClimb);
    }
}

Object& SpawnItem::MarkHole(Vec3 position) {
    // Tiles missing at the same z share one entry: holes at x -1 and 1 with z 40 give {-1, 1}
    // under 40.
    HoleOutDic[position.z].push_back(static_cast<int>(position.x));
    return AddMarker("HoleCollider", ConstData::HoleTag, position);
}

Object& SpawnItem::AddMarker(std::string name, std::string_view tag, Vec3 position) {
    Object& marker = *Object::Create(std::move(name), GameController::Instance->NeedRecyleContent);
    marker.SetTag(tag);
    marker.SetPosition(position);
    return marker;
}

void SpawnItem::MakeTrigger(Object& marker, Vec3 size) {
    Engine::BoxCollider& box = marker.Add<Engine::BoxCollider>();
    box.Size = size;
    box.IsTrigger = true;
}

// Without merging, the parts stay separate and get no mesh collider here.
void SpawnItem::MergeIntoSolids(Object& parent) const {
    if (!_isCombine)
        return;
    for (const Ref<Object>& merged : MergeUtils::MergeMesh(parent, true, kVerticesPerStretch))
        merged->Add<Engine::MeshCollider>();
}

void SpawnItem::SpawnBuilding(float totalLength) {
    constexpr float kSpacing = 145;
    if (DataManager::ThisLaunch->HideBuilding || !Building)
        return;
    // The maximum keeps an empty parent from starting at -1. From there a length of 300 gives
    // buildings at z 0.5, 145.5 and 290.5.
    for (int i = std::max(0, _buildingParent->ChildCount() - 1); i * kSpacing <= totalLength; ++i)
        ObjectPoolExtensions::Spawn(*Building, _buildingParent, {0, 0, i * kSpacing + 0.5f});
}
