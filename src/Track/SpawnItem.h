#pragma once

#include "Engine/Core/Strings.h"
#include "Framework/Framework.h"
#include "Track/EItemType.h"
#include "Track/TrackPlan.h"

#include <fmt/format.h>

#include <deque>
#include <type_traits>

namespace Engine {
class Material;
class Spline;
}  // namespace Engine
class MoveStageItem;
struct CalcDoor;
struct ChangeDoor;

/// The size of a surf road: along the track, and along its own curve.
struct SurfRoadData {
    int SurfRoadId = 0;
    int ZLength = 0;
    float RealLength = 0;

    static void Describe(Engine::Fields<SurfRoadData>& fields);
};

/// Builds a song's track: stairs and road before the run, then each row's items a few seconds ahead of the runner.
/// The template "Track" holds it with its parents and settings; a scene uses that at the origin.
class SpawnItem : public Engine::Component {
public:
    using EItemType = ::EItemType;

    struct SwingData {
        float SwingLength = 0;  // how far the seat travels
        Ref<Object> SwingChair;
    };

    static inline Ref<SpawnItem> Instance;

    // Set in the template.
    Ref<Object> ItemContentOnRoadObj;
    Ref<Object> StaitContentOnRoadObj;
    Ref<Object> _buildingParent;
    std::vector<std::shared_ptr<Engine::Material>> RoadMaterial;  // the two colours of stair steps
    std::vector<Engine::Template> Baffles, Fans;                  // one is drawn for each item
    Engine::Template Building;
    Engine::Template IsLandGo;
    std::vector<SurfRoadData> SurfRoadDatas;  // the first is the one in use

    // What the run reads of the current track.
    int TotalHairScore = 0;
    std::vector<float> AllFansTime;                  // ms
    std::vector<float> SkyLineAndFanTimeDifference;  // ms from each fan to its sky line
    std::vector<float> SkyLineHeight;                // of each fan's sky line
    std::deque<SwingData> LoadedSwingQue;            // the swings that stand and are not yet ridden
    std::map<float, std::vector<int>> HoleOutDic;    // from a hole's z to the x of each missing tile
    Ref<Object> CurrentRoadFinish;
    Ref<Engine::Spline> TempCurrentSceneSurfRoadSplineConputer;
    /// Raised by the moving platform at each end, with whether it will go right next.
    Signal<bool> SwitchMoveStageMaterialAction;

    bool _isCombine = true;  // merges the stairs and the road into solid stretches
    std::string Line;        // the lanes that the last lane query found

    static void Describe(Engine::Fields<SpawnItem>& fields);

    /// Starts the pre-pass over a song's rows (see `NoteReader`), which builds stairs and road in the next frames.
    void GetSwingTime(const std::vector<NoteData>& newNotes);
    /// Every frame: places the rows that have come near. It does nothing until the pre-pass has run.
    void CreateItem(const std::vector<NoteData>& newNotes);
    /// Makes a late hair pickup the gradient one, so that it is not placed yet.
    void SetScrollMulticolorIndex() { m_scrollMulticolorIndex = 28; }

    /// The template of an item, or none.
    Ref<Object> GetEntityByEItemType(EItemType type);
    /// The rows that open and close sky lines.
    const std::vector<NoteData>& GetSkyLineData() const { return m_plan.SkyLines; }

    /// The z of a note time in ms.
    float GetPosZByTime(float time) const;
    /// How long a road must be to reach that time.
    float GetRoadLeng(float time) const { return GetPosZByTime(time); }
    static Vec3 GetRoadPos(float zPos) { return {0, -0.5f, zPos}; }
    /// Whether the moving platform runs at that z, or at that time.
    bool JudgeInMoveStageByDistance(float pos) const;
    bool JudgeHairInMoveStage(float startTime) const { return JudgeInMoveStageByDistance(GetPosZByTime(startTime)); }
    /// The time of its last row, or 0.
    float GetMaxStartTime() const { return m_plan.MoveStages.empty() ? 0 : m_plan.MoveStages.back().StartTime; }
    /// Whether a stair stands over this point of the road.
    bool DudgeRoadShouldEmpty(Vec3 point) const;
    /// The height of the stair step of a lane at that z, or 0.
    float GetStairCurrentY(int index, float posz) const;
    /// The digits of the lanes that have a stair at that z, which it also keeps in `Line`.
    std::string DudgeCurrentPosZLineIndex(Vec3 point);
    /// Notes a missing tile in `HoleOutDic`, and returns the object that marks it.
    Object& MarkHole(Vec3 position);

    void SpawnBuilding(float totalLength);
    Ref<Object> GetBuildingParent() const { return _buildingParent; }

    /// The code of an item or decoration type.
    template <class Enum>
        requires std::is_enum_v<Enum>
    static int EnumConvertToint(Enum e) {
        return static_cast<int>(e);
    }
    /// The text of `t` followed by that of `s`, read as a T; none when it does not read as one.
    template <class T, class S>
    static std::optional<T> MyMethod(const T& t, const S& s) {
        std::string joined = fmt::format("{}{}", t, s);
        if constexpr (std::is_same_v<T, std::string>)
            return joined;
        else
            return Engine::Parse<T>(joined);
    }

private:
    struct StairSectionPosZ {
        int Line = 0;
        float StartZ = 0;
        std::vector<float> Heights;  // of its steps, which are one unit apart
    };

    /// Where the next stair step goes.
    struct StairCursor {
        Vec3 Position;
        int MaterialIndex = 0;
    };

    void OnCreate() override;

    // SpawnItem.cpp
    Engine::Routine BuildTrack(std::vector<NoteData> notes);
    void RunPrePass(const std::vector<NoteData>& notes);
    void RecolorRoadBorder(Object& roadPiece) const;
    static Object& AddMarker(std::string name, std::string_view tag, Vec3 position);
    static void MakeTrigger(Object& marker, Vec3 size);
    void MergeIntoSolids(Object& parent) const;

    // SpawnItemStairs.cpp
    void CreateStair(const TrackPlan::StairSection& section);
    Vec3 GetStairPos(const TrackPlan::StairSection& section) const;
    void CreateStairFlight(StairCursor& cursor, int steps, float rise);
    void CreateEachStair(const StairCursor& cursor);
    /// The height of the lane's step at that z.
    std::optional<float> FindStairStep(int lane, float z) const;

    // SpawnItemRoad.cpp
    Engine::Routine SpawnRoad();
    /// Gives the parent of the last pieces.
    Object& LayRoad(float length, bool hasGaps);
    bool IsInGap(float z) const;
    bool GiveWayToPlatform(float z);
    /// How many rows of tiles a piece loses: at its far end, or if negative at its near end.
    int GetRoadFlag(float z) const;
    static void CutEachRoad(int roadFlag, Object& road);
    /// Where a hole is looked for among the pieces: half a piece beyond its own z.
    float GetHoleValue(const TrackPlan::Hole& hole) const;
    void HoleOut(Object& piece, float holePos, const std::vector<int>& lanes);
    void SpawnSkyRoad(Object& parent);
    void SpawnMoveStage();

    // SpawnItemRows.cpp
    void Spawn_Item(const NoteData& row);
    void SpawnLaneItem(const NoteData& row, int lane, EItemType type);
    /// A copy of the template, or none when there is no template.
    Ref<Object> Place(Ref<Object> original, Vec3 position, float yaw = 0) const;
    /// One of them drawn by chance, or none when there is none to draw or it is missing.
    static Ref<Object> PickTemplate(const std::vector<Engine::Template>& templates);
    void SpawnHair(const NoteData& row, int lane);
    bool IsGradientHairDue() const;
    void SpawnBaffle(const NoteData& row, int lane);
    void SpawnSwing(const NoteData& row, int lane);
    void SpawnSurfRoad(const NoteData& row);
    void SpawnScissors(const NoteData& row, int lane, EItemType type);
    void SpawnWing(const NoteData& row, int lane);
    void SpawnFan(const NoteData& row, int lane);
    void SpawnDoor(const NoteData& row);
    void CreateCalcHairDoor(EItemType type, const NoteData& row, const CalcDoor& calculation, bool isLeft);
    void CreateChangeDoor(EItemType type, const NoteData& row, const ChangeDoor& change, bool isLeft);
    void SpawnDecorate(const NoteData& row);

    // SpawnItemPlacement.cpp
    Vec3 GetItemPos(int lane, const NoteData& row, EItemType kind) const;
    Vec3 GetDoorPos(const NoteData& row, bool isLeft) const;
    Vec3 GetDecoratePos(float time, bool isLeft) const;
    Vec3 GetSkyRoadPos(float time) const;
    float GetItemOnStairPosY(int lane, float time, EItemType kind) const;
    float GetSkyY(int lane, float time, EItemType kind) const;
    float GetSkyHeight(float time) const;
    float CalcItemPosZ(float time) const;
    float CalcAfterSurfRoadItemPosZOffset(float time) const;
    float GetSurfFraction(float time) const;
    bool DudgeItemInSurfRoad(float time) const;
    bool DudgeItemAfterSurfRoad(float time) const;
    bool HairInSwing(float time) const;
    Ref<MoveStageItem> GetParentMoveStage(float time, int lane) const;

    std::map<EItemType, Ref<Object>> m_templates;
    Engine::RoutineHandle m_building;
    bool m_isPlanned = false;
    TrackPlan m_plan;
    float m_speed = 10;  // the runner's, as it is when the run is not paused

    std::size_t m_nextRow = 0;
    int m_currentHairIndex = 0;
    int m_scrollMulticolorIndex = 0;  // which hair pickup is the gradient one

    std::vector<StairSectionPosZ> m_stairSections;
    int m_createStairCount = 0;
    std::vector<TrackPlan::MoveStage> m_extraStages;  // rows that the platform gains where the road leaves room
    std::vector<Ref<MoveStageItem>> m_moveStageItems;
};
