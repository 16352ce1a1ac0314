/*
 * Steers the hair runner by dragging the pointer towards the most appealing column of the road. On
 * each call Play finds where she is across the road, and LookAhead turns the triggers and the
 * ground ahead into strips of x with a worth and a distance. ChooseX scores the columns by these
 * strips, and Drag turns the step towards the best one into pointer input. Whether the pointer is
 * down, and where, is kept from frame to frame. An advancing ball goes to PlayBall instead, and
 * when there is nothing to steer the pointer is let go.
 */
#include "playtest/Bot.h"

#include "BallRunner/PlayerMgr.h"
#include "Data/ConstData.h"
#include "Data/DataManager.h"
#include "Engine/Animation/Spline.h"
#include "Engine/Host/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Run/GameController.h"
#include "Run/PlayerController.h"
#include "Track/Items/DoorProperty.h"
#include "Track/Items/SawColldierDecide.h"
#include "Track/SpawnItem.h"

namespace Playtest {
namespace {

constexpr float kEdge = PlayerController::kMaxBoundary;
constexpr float kColumnWidth = 0.5f;
constexpr float kFastestSidestep = 22;  // units a second
constexpr float kSightRange = 12;
constexpr float kBodyRadius = 0.3f;
constexpr float kBodyHeight = 1.6f;
constexpr float kSlope = 0.35f;      // the steepest way up or down that still counts as hers
constexpr float kSwingReach = 2.8f;  // from the pivot down to the pickups
constexpr float kTiltPerUnit = 10;   // degrees
constexpr float kPointerHeight = 0.3f;

constexpr float kDeath = -3000;
// Also the limit for ChooseX: strips worth this or less cost something to cross, while a mere drop
// does not.
constexpr float kCut = -400;
constexpr float kDrop = -20;  // off a stair or a sky line

const std::map<std::string, float, std::less<>> kWorthByTag{
    {ConstData::AddHairTag, 10},        {ConstData::ScrollTriggerTag, 10}, {ConstData::MagnetTag, 30},
    {ConstData::SkyMagnetTag, 30},      {ConstData::DoubleHair, 30},       {ConstData::WingTag, 30},
    {ConstData::BaffleTriggerTag, 300}, {ConstData::FanTag, 300},          {ConstData::HoleTag, kDeath},
};

float WorthOfGate(const DoorProperty& gate) {
    if (gate.ItemType != EItemType::StaticHairDoor && gate.ItemType != EItemType::MovementHairDoor)
        return 25;
    // The cap keeps an adding gate, at most 30 + 50 = 80, below a multiplying one: times 3 is
    // worth 103. Taking away 20 is worth -50.
    const float size = std::min(gate.CalcDoor.CalcNumber, 50);
    const std::array worth{30 + size, -30 - size, 100 + size, -100 - size};  // + - * /
    return worth[std::clamp(gate.CalcDoor.CalcType, 1, 4) - 1];
}

// Zero means that she need neither seek nor shun it, and LookAhead drops it.
float WorthOf(const Object& object) {
    if (const Ref<DoorProperty> gate = object.Get<DoorProperty>())
        return WorthOfGate(*gate);
    if (object.Get<SawColldierDecide>())
        return kCut;
    const auto worth = kWorthByTag.find(object.Tag());
    return worth == kWorthByTag.end() ? 0 : worth->second;
}

/// The middle of the way at that z, which only a surf road moves.
float MiddleAt(const PlayerController& runner, float z) {
    if (runner.PlayerState() != EPlayerState::Surfing)
        return 0;
    const Engine::Spline& road = *SpawnItem::Instance->TempCurrentSceneSurfRoadSplineConputer;
    // The share of the way in z serves as the place on the spline: on a road from z 100 to 300, z
    // 150 is looked up at 0.25.
    return road.PositionAt(Engine::InverseLerp(road.PositionAt(0).z, road.PositionAt(1).z, z)).x;
}

/// What it costs to have to stand there.
float Footing(Vec3 feet, float x, float ahead) {
    // The ray starts this far above her feet, so that it meets rising ground from above, and
    // ground further below them than this counts as a drop. At 2.3 ahead it is about 1.5.
    const float headroom = 0.7f + kSlope * ahead;
    const auto ground = Engine::Physics::Raycast({{x, feet.y + headroom, feet.z + ahead}, -Engine::kUp}, 100);
    if (!ground || ground->Struck->Self().Name() == "Plane")
        return kDeath;
    return ground->Point.y < feet.y - headroom ? kDrop : 0;
}

float SwingTilt(float x) {
    return glm::degrees(std::atan(x / kSwingReach));
}

}  // namespace

void Bot::Play(float frameSeconds) {
    if (const Ref<Player> ball = PlayerMgr::Instance().CurrentPlayer; ball && ball->IsAdvancing())
        return PlayBall(*ball, frameSeconds);

    const Ref<PlayerController> runner = PlayerController::Instance;
    const EPlayerState state = runner ? runner->PlayerState() : EPlayerState::None;
    const bool canSteer = state == EPlayerState::Run || state == EPlayerState::Swing || state == EPlayerState::Surfing;
    if (!canSteer || !GameController::Instance->IsPlay) {
        LetGo();
        return;
    }

    const Object& body = runner->GetControllerPlayer();
    const bool isSwinging = state == EPlayerState::Swing;
    // On a swing x is read from her tilt, the inverse of SwingTilt: about 19.7 degrees is an x of
    // 1. Elsewhere it is her distance from the middle of the way.
    const float x = isSwinging ? -kSwingReach * body.Up().x / body.Up().y
                               : body.Position().x - MiddleAt(*runner, body.Position().z);
    // At 60 frames a second this allows about 0.37 units a frame.
    const float next = Engine::MoveTowards(x, ChooseX(*runner, x), kFastestSidestep * frameSeconds);
    Drag((isSwinging ? (SwingTilt(next) - SwingTilt(x)) / kTiltPerUnit : next - x) / DataManager::Sensitivity);
}

std::vector<Bot::Sight> Bot::LookAhead(const PlayerController& runner) {
    const Vec3 feet = runner.GetControllerPlayer().Position();
    std::vector<Sight> sights;
    Engine::Collider::Live().ForEach([&](Engine::Collider& collider) {
        if (!collider.IsTrigger)
            return;
        const Engine::Bounds& box = collider.WorldBounds();
        // Zero while she is alongside, so a long object keeps its full weight until she has passed
        // it.
        const float distance = std::max(box.Min.z - feet.z, 0.0f);
        // The way may climb or fall before she gets there: at 10 units the height may differ by
        // 4.5 either way.
        const float slack = kSlope * distance + 1;
        const bool isAhead = box.Max.z > feet.z - kBodyRadius && distance < kSightRange;
        if (!isAhead || box.Max.y < feet.y - slack || box.Min.y > feet.y + kBodyHeight + slack)
            return;

        // She gives a danger a wide berth, and aims well inside a prize.
        const float worth = WorthOf(collider.Self());
        // A box from 1 to 2 becomes a strip from 0.55 to 2.45 for a danger and from 0.95 to 2.05
        // for a prize.
        const float margin = worth < 0 ? kBodyRadius + 0.15f : 0.05f;
        const float middle = MiddleAt(runner, box.Center().z);
        if (worth != 0)
            sights.push_back({box.Min.x - middle - margin, box.Max.x - middle + margin, distance, worth});
    });

    if (runner.PlayerState() == EPlayerState::Run) {
        // Goes one column beyond each edge, with the footing of the edge itself, so that a bad
        // edge weighs on both its sides.
        for (float x = -kEdge - kColumnWidth; x <= kEdge + kColumnWidth; x += kColumnWidth) {
            for (const float ahead : {0.3f, 1.3f, 2.3f}) {
                const float cost = Footing(feet, std::clamp(x, -kEdge, kEdge), ahead);
                sights.push_back({x - 0.1f, x + 0.1f, ahead, cost});
                // Columns are 0.5 apart, so this wider strip reaches the neighbours, which the
                // narrow one does not. Beside a deadly gap they get -7.5, beside a drop -0.05.
                sights.push_back({x - 0.6f, x + 0.6f, ahead, cost / 400});  // the brink is no place either
            }
        }
    }
    return sights;
}

// Strips that overlap add up, and their worth fades with distance: a hole 5 units off still weighs
// about -91, more than a magnet right in front of her.
float Bot::Appeal(float x, const std::vector<Sight>& sights) {
    float appeal = 0;
    for (const Sight& sight : sights) {
        if (sight.Left <= x && x <= sight.Right)
            appeal += sight.Worth * std::exp(-sight.Distance * 0.7f);
    }
    return appeal;
}

float Bot::ChooseX(const PlayerController& runner, float currentX) {
    constexpr float kEffort = 0.002f;  // for each unit of sidestep, so that she stays put when nothing calls
    const std::vector<Sight> sights = LookAhead(runner);
    const auto crossingCost = [&](float x) {
        float cost = 0;
        for (const Sight& sight : sights) {
            const bool isBetween = std::min(x, currentX) < sight.Left && sight.Right < std::max(x, currentX);
            // The further she has to go, the earlier a danger on the way matters: for a sidestep
            // of 2 units, from 1.6 ahead. Crossing a saw costs 100.
            if (isBetween && sight.Worth <= kCut && sight.Distance < 0.6f + 0.5f * std::abs(x - currentX))
                cost += sight.Worth / 4;
        }
        return cost;
    };

    float best = 0;
    float bestAppeal = std::numeric_limits<float>::lowest();
    for (float x = -kEdge; x <= kEdge; x += kColumnWidth) {
        // With nothing ahead, the effort alone decides, and she settles on the column nearest to
        // her.
        const float appeal = Appeal(x, sights) + crossingCost(x) - kEffort * std::abs(x - currentX);
        if (appeal > bestAppeal)
            std::tie(best, bestAppeal) = std::pair(x, appeal);
    }
    return best;
}

void Bot::Drag(float shareOfScreen) {
    const float wanted = m_pointerX + shareOfScreen;
    if (m_isHolding && (wanted < 0 || wanted > 1)) {
        LetGo();  // out of room: she lifts her finger and puts it down again
        return;
    }
    // A new touch starts in the middle and drops the step asked for; the next frame asks again
    // from where she is then.
    m_pointerX = m_isHolding ? wanted : 0.5f;
    // The pointer moves before it goes down, so that the touch begins at the new place.
    Engine::Input::MovePointer(Vec2(m_pointerX, kPointerHeight) * Engine::Screen::Size());
    if (!std::exchange(m_isHolding, true))
        Engine::Input::SetPointerDown(true);
}

bool Bot::LetGo() {
    if (m_isHolding)
        Engine::Input::SetPointerDown(false);
    return std::exchange(m_isHolding, false);
}

}  // namespace Playtest
