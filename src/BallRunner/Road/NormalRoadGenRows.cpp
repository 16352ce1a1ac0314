// What each ring row puts on the road.

#include "BallRunner/Road/NormalRoadGen.h"

#include "BallRunner/BallChannels.h"
#include "BallRunner/ModifyColorManager.h"
#include "BallRunner/Obstacles/ChangeColorShow.h"
#include "BallRunner/Obstacles/Depart.h"
#include "BallRunner/Obstacles/ObsMove.h"
#include "BallRunner/Obstacles/Obstacles.h"
#include "BallRunner/Road/ActionLean.h"
#include "BallRunner/Road/RoadManager.h"
#include "BallRunner/Road/RoadMarkers.h"
#include "Data/DataManager.h"
#include "Engine/Core/Strings.h"
#include "Run/GameManager.h"

namespace {

// How far before its unit of wall each zone lies.
constexpr float kDepartFrontLead = 12.5f;
constexpr float kDepartEndLead = 6.5f;

// ms of the song in which a new player is shown arrows.
constexpr int kTutorial = 15'000;
constexpr int kLongTutorial = 20'000;

// How many units of road the row lasts at the song's tempo. A row that does not end after it
// starts gives none, and the loops over units then place nothing.
int UnitsOf(const RingData& row) {
    return Engine::ToInt(GameManager::Instance().CurrentBpm * (row.EndTime - row.StartTime) / GameManager::MinLength);
}

bool WantsArrow(const RingData& row) {
    // The limit itself is outside: a row at 15,000 ms gets no arrow, or at 20,000 ms with the long
    // tutorial.
    return DataManager::OpenSettlementWndTimes == 0 &&
           RingDataManager::GetStartTime(row) < (BallChannels::HasLongTutorial() ? kLongTutorial : kTutorial);
}

// Asked for each object as it is placed, because AddColorShow turns the flag on partway through
// the rows. What was placed earlier keeps its colour.
bool IsBehindColorShow() {
    return ModifyColorManager::Instance && ModifyColorManager::Instance->ChangeColorByChangeColorShow;
}

/// Hangs the object, if there is one, where the ball is at the row's time after the last ramp.
void SimulateRampFlight(const RingData& row, const Ref<Object>& go) {
    // There must be a last ramp: AddRamp sets it just before calling, and CheckAirPoint tests for
    // it.
    GameManager& game = GameManager::Instance();
    Rampway& ramp = *RoadManager::Instance().LastRampway;
    // In seconds from the ramp's start: a row at 2500 ms after a ramp at 2000 ms gives 0.5. The
    // ramp's own row gives 0.
    const float posTime = (row.StartTime - ramp.RingData().StartTime) * 0.001f;
    game.ComputeAfterRampHeight(ramp.FlySpeed(game.ForwardSpeed()), go, posTime, ramp);
}

/// "2.5" of "uvMover_2.5".
std::string ArgumentOf(const std::string& word) {
    return Engine::Split(word, '_').at(1);
}

}  // namespace

void NormalRoadGen::AddRow(RingData& row) {
    GameManager& game = GameManager::Instance();
    const int time = RingDataManager::GetStartTime(row);
    const float z = game.LengthOf(time);
    row.RoadNumber = m_number;
    // Hammers outlast their own row, so later rows up to and including their end time are marked
    // too. The initial -1 keeps a row at time 0 unmarked.
    row.IsInRamp |= time <= m_hammerEndTime;
    game.AllRingDataLink.push_back(&row);

    // The lanes come before Line0 and the action words, so a full-width ramp or a colour show in
    // this same row does not yet affect what stands in its lanes.
    for (int lane = 0; lane < kLaneCount; ++lane)
        AddInLane(row, lane, LanesOf(row)[lane], {XOfLane(lane), 0, z});
    AddAcross(row, {0, 0, z});
    for (const std::string& word : Engine::Split(row.Action, '|'))
        AnalysisAction(word, {0, 0, z});
}

void NormalRoadGen::AddInLane(RingData& row, int lane, ObstacleType code, Vec3 pos) {
    switch (code) {
    case ObstacleType::SoundPoint:
    case ObstacleType::SoundPoint2: AddSoundPoint(row, code, pos); break;
    case ObstacleType::ObsBlock: AddObsBlock(row, code, pos, 1); break;
    case ObstacleType::ObsBlock2: AddObsBlock(row, code, pos, 2); break;
    case ObstacleType::ObsBlock3: AddObsBlock(row, code, pos, 3); break;
    case ObstacleType::RoadLineRemove: RemoveLane(row, lane); break;
    case ObstacleType::Ramp:
        row.IsRamp = true;
        AddRamp(row, code, pos);
        break;
    case ObstacleType::ObsStar:
        // The divisor is the time of the last row in the text. It is set before the roads are
        // built, and RingRows::Read refuses a text where it is 0.
        GameManager::Instance().AddStarValue(RingDataManager::GetStartTime(row) / RoadManager::Instance().EndNoteTime);
        CheckAirPoint(row, Place(code, pos));
        break;
    case ObstacleType::SpeedUp:
    case ObstacleType::SpeedUpNo:
        // Both codes use the one SpeedUp template and differ in this flag alone.
        if (const Ref<SpeedUp> gate = Place<SpeedUp>(ObstacleType::SpeedUp, pos))
            gate->CanSpeedUp = code == ObstacleType::SpeedUp;
        break;
    default: break;
    }
}

void NormalRoadGen::AddAcross(RingData& row, Vec3 pos) {
    switch (const ObstacleType code{row.Line0}) {
    case ObstacleType::Depart: AddDepart(row, pos); break;
    case ObstacleType::HamA: AddHammers(row, pos); break;
    case ObstacleType::Turntable: Place(code, pos); break;
    case ObstacleType::RampFullStart: AddRamp(row, code, pos); break;
    case ObstacleType::RampFull:
        // Kept until SetLaneCentre, because the lanes that the road lacks are known only once its
        // rows have been added.
        if (const Ref<Object> ramp = AddRamp(row, code, pos))
            m_rampEnd = ramp->Get<RampEnd>();
        break;
    case ObstacleType::ObsMove:
        if (const Ref<ObsMove> blocks = Place<ObsMove>(code, pos))
            blocks->SetRingData(row);
        break;
    default: break;
    }
}

void NormalRoadGen::AddSoundPoint(RingData& row, ObstacleType type, Vec3 pos) {
    GameManager& game = GameManager::Instance();
    // The row is linked and counted even when the template is missing, so the song's total depends
    // on the rows and not on what could be placed.
    game.SoundPointRingDataLink.push_back(&row);
    row.HasSoundPoint = true;
    ++game.DiamondTotalThisSong;

    if (const Ref<SoundPoint> point = Place<SoundPoint>(type, pos)) {
        point->SetRingData(row);
        if (IsBehindColorShow())
            point->ChangeMatColor();
        CheckAirPoint(row, point->Self());
    }
    if (WantsArrow(row))
        CheckAirPoint(row, Place(ObstacleType::TutorialArrow, pos));
}

void NormalRoadGen::AddObsBlock(const RingData& row, ObstacleType type, Vec3 pos, int obsBlockNum) {
    const Ref<ObsBlock> block = Place<ObsBlock>(type, pos);
    if (!block)
        return;
    block->SetRingData(row);
    block->ObsBlockNum = obsBlockNum;
    if (IsBehindColorShow())
        block->ChangeMatColor();
    GameManager::Instance().ObstacleLink.push_back(block);
}

Ref<Object> NormalRoadGen::AddRamp(const RingData& row, ObstacleType type, Vec3 pos) {
    const Ref<Rampway> ramp = Place<Rampway>(type, pos);
    if (!ramp)
        return nullptr;
    ramp->SetRingData(row);
    ramp->RampType = type;
    // From here on CheckAirPoint hangs objects along this ramp's flight. SimulateRampFlight reads
    // both this reference and the ramp's row, so the two must be set before it runs.
    RoadManager::Instance().LastRampway = ramp;
    SimulateRampFlight(row, nullptr);
    return ramp->Self();
}

void NormalRoadGen::AddDepart(const RingData& row, Vec3 pos) {
    const int units = UnitsOf(row);
    // One wall and one front zone a unit, but a single end zone. Three units from z = 40 put the
    // fronts at 27.5, 28.5 and 29.5, and the end at 42 - 6.5 = 35.5.
    for (int unit = 0; unit < units; ++unit, ++pos.z) {
        // A wall starts a new series of hammers, so the next hammer row gets the big one again.
        m_firstHam = true;
        if (const Ref<Depart> wall = Place<Depart>(ObstacleType::Depart, pos)) {
            wall->SetRingData(row);
            GameManager::Instance().DepartData.AddDepart(wall);
        }
        Place(ObstacleType::DepartFront, pos - Engine::kForward * kDepartFrontLead);
        if (unit == units - 1)
            Place(ObstacleType::DepartEnd, pos - Engine::kForward * kDepartEndLead);
    }
}

void NormalRoadGen::AddHammers(RingData& row, Vec3 pos) {
    row.IsInRamp = true;
    m_hammerEndTime = row.EndTime;
    const int units = UnitsOf(row);
    // Takes the flag and clears it in one step. Further hammer rows get only the small hammers
    // below until a wall sets it again.
    if (std::exchange(m_firstHam, false)) {
        if (const Ref<HamA> hammer = Place<HamA>(ObstacleType::HamA, pos))
            hammer->SetHamBCount(units);
    }
    for (int unit = 0; unit < units; ++unit, ++pos.z)
        Place(ObstacleType::HamB, pos);
}

void NormalRoadGen::CheckAirPoint(const RingData& row, const Ref<Object>& go) {
    GameManager& game = GameManager::Instance();
    const RingData& end = *m_road->EndRoadRingData;
    // The first row of the segment after this one. A built road has one, since the tail ends with
    // a road that is not built.
    const RingData* nextRoadStart = m_rows.back().NextRingData;
    const Ref<Rampway> ramp = RoadManager::Instance().LastRampway;
    // Past the road's end the fall towards the next road decides the height, even while a ramp
    // still lasts. With the end at 10.0 s, a row at 10.4 s is 0.4 s into the fall. Otherwise a row
    // before the ramp's end follows the ramp's flight, and later ones keep the height they were
    // placed at.
    if (row.IsInAir && nextRoadStart) {
        const float posTime = row.StartTime * 0.001f - RingDataManager::GetStartSeconds(end);
        game.ComputeAirHeight(game.DropLength(end, *nextRoadStart), posTime, go);
    } else if (ramp && row.StartTime < ramp->RingData().EndTime) {
        SimulateRampFlight(row, go);
    }
}

void NormalRoadGen::AnalysisAction(const std::string& word, Vec3 pos) {
    if (word == "lean_left" || word == "lean_right") {
        ActionLean lean;
        lean.RoadGo = m_road->Self();
        lean.Angle = word == "lean_left" ? GameManager::RoadAngle : -GameManager::RoadAngle;
        lean.Generation();
    } else if (word == "s_changecolor") {
        Place(ObstacleType::ChangeColor, pos);
    } else if (word == "s_changecolor_show") {
        AddColorShow(pos);
    } else if (word.find("uvMover_") != word.npos) {
        if (const Ref<UvMoverStart> marker = Place<UvMoverStart>(ObstacleType::uvMoverStart, pos))
            marker->delayTime = Engine::Parse<float>(ArgumentOf(word)).value_or(0);
    } else if (word.find("Curved_") != word.npos) {
        const Ref<CurvedStart> marker = Place<CurvedStart>(ObstacleType::CurvedStart, pos);
        // An unknown name becomes None. The marker still stands, but with no direction in its
        // list.
        const auto direction = Engine::EnumFromName<RoadDirection>(ArgumentOf(word)).value_or(RoadDirection::None);
        if (marker && direction != RoadDirection::None)
            marker->RoadDirectionList.push_back(direction);
    }
}

void NormalRoadGen::AddColorShow(Vec3 pos) {
    const Ref<ChangeColorShow> gate = Place<ChangeColorShow>(ObstacleType::ChangeColorShow, pos);
    // Set even when the gate's template is missing, so the rows that follow are coloured either
    // way.
    ModifyColorManager::Instance->ChangeColorByChangeColorShow = true;
    ModifyColorManager::Instance->CalculateNextColors();
    if (gate)
        gate->Init();
}
