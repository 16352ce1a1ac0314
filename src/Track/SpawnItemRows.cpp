// The items of the note rows, placed a few seconds ahead of the runner.
#include "Data/ConstData.h"
#include "Data/DataManager.h"
#include "Engine/Animation/Spline.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/ObjectPoolExtensions.h"
#include "Run/EffectInCamera.h"
#include "Run/GameController.h"
#include "Track/Items/Decorate.h"
#include "Track/Items/DoorProperty.h"
#include "Track/Items/FanData.h"
#include "Track/Items/ItemMove.h"
#include "Track/Items/MoveStageItem.h"
#include "Track/Items/ScissorControl.h"
#include "Track/SpawnItem.h"

namespace {

constexpr float kHairLifeSeconds = 10;
constexpr float kBladeScale = 0.5f;  // of sky saws and scissors
constexpr int kSideCount = 2;

// Dividing by 0 is refused, while 0 is accepted for the other operations. The operation itself is
// checked too, as it comes as a bare number from the row's text.
bool CanBeWorkedOut(const CalcDoor& gate) {
    constexpr int kLargestOperand = 999;
    const int smallestOperand = gate.CalcType == CalcDoor::Divide ? 1 : 0;
    return gate.CalcType >= CalcDoor::Add && gate.CalcType <= CalcDoor::Divide && gate.CalcNumber >= smallestOperand &&
           gate.CalcNumber <= kLargestOperand;
}

/// The numbers of one entry of a row's `door`; none if it holds anything else.
std::vector<int> ReadGate(std::string_view entry) {
    std::vector<int> parts;
    for (const std::string& part : Engine::Split(entry, '_')) {
        const std::optional<int> number = Engine::Parse<int>(part);
        // One unreadable part voids the whole entry, so SpawnDoor never builds a gate from half of
        // it.
        if (!number)
            return {};
        parts.push_back(*number);
    }
    return parts;
}

}  // namespace

void SpawnItem::CreateItem(const std::vector<NoteData>& newNotes) {
    const float horizon =
        GameController::Instance->GameTimer * 1000 + ConstData::SpawnDelayTime + ConstData::SpawnAheadOfTIme;
    // Nothing is placed until the plan is ready, because swings and the surf road are looked up in
    // it. The rows must be in time order: the first one beyond the horizon ends the search.
    while (m_isPlanned && m_nextRow < newNotes.size()) {
        const NoteData& row = newNotes[m_nextRow];
        // Rows before PreSpawnItemTime are placed at once, however far ahead they are. Times are
        // in milliseconds, which is why GameTimer is multiplied by 1000 above.
        if (row.StartTime > horizon && row.StartTime >= ConstData::PreSpawnItemTime)
            return;
        ++m_nextRow;
        Spawn_Item(row);
    }
}

void SpawnItem::Spawn_Item(const NoteData& row) {
    // The surf road's window lasts twice as long as the ride, and has no place for what comes after the ride.
    const bool hasPlace = !DudgeItemInSurfRoad(row.StartTime) || GetSurfFraction(row.StartTime) <= 1;
    // Without a place only the lane items are dropped; the row's doors and decorations are still
    // spawned below.
    if (hasPlace && !row.Line.empty()) {
        const std::vector<std::string> entries = Engine::Split(row.Line, ',');
        // Entries past the last lane are ignored, and a short line leaves its remaining lanes
        // empty. An entry that isn't a number costs only its own lane.
        for (int lane = 0; lane < kLaneCount && lane < std::ssize(entries); ++lane) {
            if (const std::optional<int> code = Engine::Parse<int>(entries[lane]))
                SpawnLaneItem(row, lane, static_cast<EItemType>(*code));
            else
                GameLog::Error("这一行出问题了{}", lane);
        }
    }
    SpawnDoor(row);
    SpawnDecorate(row);
}

// Turns one lane's code into an object. Codes without a case, such as Hole, place nothing here;
// holes were already cut while the road was laid.
void SpawnItem::SpawnLaneItem(const NoteData& row, int lane, EItemType type) {
    switch (type) {
    case EItemType::Hair: return SpawnHair(row, lane);
    case EItemType::Gear:
    case EItemType::Gear_Half:
    case EItemType::Gear_Full:
    case EItemType::DoubleHair: Place(GetEntityByEItemType(type), GetItemPos(lane, row, type)); return;
    case EItemType::RightSkySaw:
    case EItemType::LeftSkySaw:
    case EItemType::VerticalSkySaw:
        if (const Ref<Object> saw = Place(GetEntityByEItemType(type), GetItemPos(lane, row, type)))
            saw->SetLocalScale(kBladeScale);
        return;
    case EItemType::Baffle: return SpawnBaffle(row, lane);
    case EItemType::Magnet:
        // The tag is set for both kinds of road, since a pooled magnet may last have served on the
        // other one.
        if (const Ref<Object> magnet = Place(GetEntityByEItemType(type), GetItemPos(lane, row, EItemType::None)))
            magnet->SetTag(row.IsOnSkyLine() ? ConstData::SkyMagnetTag : ConstData::MagnetTag);
        return;
    case EItemType::SingleTrackScissorOrientationRight:
    case EItemType::SingleTrackScissor:
    case EItemType::DoubleTrackScissor:
    case EItemType::ThreeTrackScissor:
    case EItemType::FiveTrackScissor: return SpawnScissors(row, lane, type);
    case EItemType::LargeSwing: return SpawnSwing(row, lane);
    case EItemType::SurfRoad: return SpawnSurfRoad(row);
    case EItemType::Wing: return SpawnWing(row, lane);
    case EItemType::Fan: return SpawnFan(row, lane);
    default: return;
    }
}

// Passes a missing template on as null, so callers can hand in a lookup unchecked and test only
// the result. What it spawns comes from the pool and goes under ItemContentOnRoadObj.
Ref<Object> SpawnItem::Place(Ref<Object> original, Vec3 position, float yaw) const {
    if (!original)
        return nullptr;
    return ObjectPoolExtensions::Spawn(*original, ItemContentOnRoadObj, position, Engine::FromEuler({0, yaw, 0}));
}

// Picks at random and loads the choice by its path. An empty list gives null, which Place accepts.
Ref<Object> SpawnItem::PickTemplate(const std::vector<Engine::Template>& templates) {
    if (templates.empty())
        return nullptr;
    return Engine::FindTemplate(Engine::Random::Pick(templates).Path());
}

// Places a plain hair or, at one chosen count, the gradient one in its stead. If the gradient is
// offered elsewhere, the plain hair takes that spot, so the lane is not left empty.
void SpawnItem::SpawnHair(const NoteData& row, int lane) {
    const Vec3 position = GetItemPos(lane, row, HairInSwing(row.StartTime) ? EItemType::Hair : EItemType::None);
    Ref<Object> pickup;
    if (IsGradientHairDue()) {
        GameLog::Error("生成渐变头发");
        pickup = Place(GetEntityByEItemType(EItemType::Props_Hair), position);
    } else if (const Ref<Object> hair = GetEntityByEItemType(EItemType::Hair)) {
        pickup =
            ObjectPoolExtensions::SpawnHair(*hair, ItemContentOnRoadObj, position, row.HairColor, kHairLifeSeconds);
        pickup->Require<ItemMove>().isSkyItem = row.IsOnSkyLine();
    }
    // Counted even when no template was found, so that the gradient's turn depends on the rows
    // alone. It must follow IsGradientHairDue, which compares the count before this hair.
    ++m_currentHairIndex;

    // A hair above the platform becomes a child of its tile and so moves along with it; local x 0
    // centres it on the tile.
    if (const Ref<MoveStageItem> tile = GetParentMoveStage(row.StartTime, lane); tile && pickup) {
        pickup->SetParent(tile->Self());
        pickup->SetLocalX(0);
    }
}

bool SpawnItem::IsGradientHairDue() const {
    if (m_currentHairIndex != m_scrollMulticolorIndex)
        return false;
    // One channel offers the gradient on the prepare screen instead, once the player has settled in.
    constexpr int kSettledInAfter = 3;
    // All three conditions must hold to keep the gradient off the track. On that channel it still
    // appears here while the prepare screen has been shown fewer than three times, or when the
    // stored day of the year is today's.
    const bool isOfferedElsewhere =
        DataManager::OtherChannel() == "1024_color" && DataManager::HowManyShowPrepareWnd >= kSettledInAfter &&
        DataManager::ShouldShowChangeHairColor.Get().DayOfYear() != Engine::DateTime::Now().DayOfYear();
    return !isOfferedElsewhere;
}

void SpawnItem::SpawnBaffle(const NoteData& row, int lane) {
    const Ref<Object> baffle = PickTemplate(Baffles);
    if (!baffle)
        return;
    // Counted before it wakes, which is when its buttons ask whether to show the guide.
    ++DataManager::BaffleGuideShowCount;
    Place(baffle, GetItemPos(lane, row, EItemType::Baffle));
}

// Places a swing once for its whole ride. The ride is found by its exact start time, so a swing
// row that the plan found no end for places nothing.
void SpawnItem::SpawnSwing(const NoteData& row, int lane) {
    const auto ride = std::ranges::find(m_plan.Swings, row.StartTime, &TrackPlan::Swing::StartTime);
    // Marking the ride as placed keeps a row with the swing code in several lanes from building it
    // again for each lane.
    if (ride == m_plan.Swings.end() || std::exchange(ride->IsPlaced, true))
        return;
    const Ref<Object> swing =
        Place(GetEntityByEItemType(EItemType::LargeSwing), GetItemPos(lane, row, EItemType::None));
    if (!swing)
        return;
    // The speed is in units per second and the times are in milliseconds: a ride of 4000 ms at
    // speed 10 is 40 units long. The cylinder is stretched to that length, and the landing is
    // moved to its end.
    const float length = (ride->EndTime - ride->StartTime) * m_speed / 1000;
    swing->Require("LargeSwing/Swing/Cylinder").SetLocalScale({1, 1, length});
    swing->Require("LargeSwing/Swing/Landing").SetLocalZ(length);
    LoadedSwingQue.push_back({length, swing->Require("LargeSwing/Swing/Pivot/Seat")});
}

void SpawnItem::SpawnSurfRoad(const NoteData& row) {
    constexpr float kSpeedLinesFrom = 0.6f;
    // Only the row whose time the plan kept may build the road. With no surf road planned, the
    // comparison with the empty optional is unequal and also returns. The stored spline stops a
    // second code in the same row.
    if (row.StartTime != m_plan.SurfRoadStartTime || TempCurrentSceneSurfRoadSplineConputer)
        return;
    // Placed by lane 0 whichever lane holds the code.
    const Ref<Object> road = Place(GetEntityByEItemType(EItemType::SurfRoad), GetItemPos(0, row, EItemType::SurfRoad));
    if (!road)
        return;
    TempCurrentSceneSurfRoadSplineConputer = road->GetBelow<Engine::Spline>();
    TempCurrentSceneSurfRoadSplineConputer->SetTrigger(
        kSpeedLinesFrom, {this, [] { EffectInCamera::Instance->SpeedLineParticleSystem->Play(); }});
}

// The five scissor codes share one template and differ by the type handed to its control. Only the
// right-facing single one is turned around.
void SpawnItem::SpawnScissors(const NoteData& row, int lane, EItemType type) {
    const Ref<Object> scissors =
        Place(GetEntityByEItemType(EItemType::Scissors), GetItemPos(lane, row, EItemType::Scissors),
              type == EItemType::SingleTrackScissorOrientationRight ? 180 : 0);
    if (!scissors)
        return;
    scissors->SetLocalScale(kBladeScale);
    ScissorControl& control = scissors->Require<ScissorControl>();
    // Init takes no arguments, so the type is stored before the call.
    control.ScissorType = type;
    control.Init();
}

// The lane's own entry in WingId picks the template: with "0,0,3", lane 2 gets Item/Wing3. A
// missing entry reads as 0.
void SpawnItem::SpawnWing(const NoteData& row, int lane) {
    const int wingId = TrackPlan::ReadLanes(row.WingId)[lane];
    Place(Engine::FindTemplate("Item/Wing" + std::to_string(wingId)), GetItemPos(lane, row, EItemType::Wing));
}

void SpawnItem::SpawnFan(const NoteData& row, int lane) {
    // The match must be exact, and a fan whose time isn't listed is not placed. Its index is its
    // place in the list: with 8000 and 20000 listed, the row at 20000 gets index 1.
    const auto listed = std::ranges::find(AllFansTime, row.StartTime);
    if (listed == AllFansTime.end())
        return;
    const Ref<Object> fan = Place(PickTemplate(Fans), GetItemPos(lane, row, EItemType::Fan));
    if (!fan)
        return;
    FanData& data = fan->Require<FanData>();
    data.Index = static_cast<int>(listed - AllFansTime.begin());
    data.StartTime = row.StartTime;
}

// The first entry of `door` is the left gate and the second the right; further ones are ignored.
// Each starts with the gate's type, followed by three numbers for a calculation or two for a
// change.
void SpawnItem::SpawnDoor(const NoteData& row) {
    const std::vector<std::string> entries = Engine::Split(row.door, ',');
    for (int side = 0; side < kSideCount && side < std::ssize(entries); ++side) {
        const std::vector<int> parts = ReadGate(entries[side]);
        // An empty entry ends here too, so a row can have a gate on one side only.
        if (parts.size() < 3)
            continue;
        const auto type = static_cast<EItemType>(parts[0]);
        if ((type == EItemType::StaticHairDoor || type == EItemType::MovementHairDoor) && parts.size() >= 4)
            CreateCalcHairDoor(type, row, {parts[1], parts[2], parts[3]}, side == 0);
        else if (type >= EItemType::StaticChangeSkinDoor && type <= EItemType::MovementChangeSkincolor)
            CreateChangeDoor(type, row, {parts[1], parts[2]}, side == 0);
    }
}

// A calculation that can't be worked out gets no gate, and the one on the other side is not
// affected.
void SpawnItem::CreateCalcHairDoor(EItemType type, const NoteData& row, const CalcDoor& calculation, bool isLeft) {
    if (!CanBeWorkedOut(calculation))
        return;
    // The frame's colour follows the operation's number: odd ones are blue, even ones red.
    const EItemType frame = calculation.CalcType % 2 ? EItemType::Door_Blue : EItemType::Door_Red;
    if (const Ref<Object> gate = Place(GetEntityByEItemType(frame), GetDoorPos(row, isLeft)))
        gate->Require<DoorProperty>().Init(type, calculation, {}, isLeft);
}

// Uses the green frame for every kind of change and leaves the calculation empty, the reverse of
// CreateCalcHairDoor.
void SpawnItem::CreateChangeDoor(EItemType type, const NoteData& row, const ChangeDoor& change, bool isLeft) {
    if (const Ref<Object> gate = Place(GetEntityByEItemType(EItemType::Door_Green), GetDoorPos(row, isLeft)))
        gate->Require<DoorProperty>().Init(type, {}, change, isLeft);
}

void SpawnItem::SpawnDecorate(const NoteData& row) {
    if (row.decorate.empty() ||
        std::ranges::count(ConstData::DontShowShowerHeadHairId, DataManager::PlayerHairID.Get()))
        return;
    // ReadLanes gives one number per lane, with 0 for missing entries, so reading the first two is
    // valid even if only one side is written.
    const std::array codes = TrackPlan::ReadLanes(row.decorate);
    for (int side = 0; side < kSideCount; ++side) {
        const auto type = static_cast<EDecorateType>(codes[side]);
        // A code without a name stands for no decoration, and that side stays empty.
        if (Decorate::NameOf(type).empty())
            continue;
        const bool isLeft = side == 0;
        if (const Ref<Object> shower =
                Place(GetEntityByEItemType(isLeft ? EItemType::Pipeline_L : EItemType::Pipeline_R),
                      GetDecoratePos(row.StartTime, isLeft), isLeft ? 180 : 0))
            shower->Require<Decorate>().InitDecorate(type);
    }
}
