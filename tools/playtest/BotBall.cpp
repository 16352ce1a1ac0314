// The bot at the ball runner.

#include "playtest/Bot.h"

#include "BallRunner/Player.h"
#include "BallRunner/Road/IRoad.h"
#include "BallRunner/Road/ObstacleType.h"
#include "Data/DataManager.h"
#include "Run/GameManager.h"

namespace Playtest {
namespace {

using Appeals = std::array<float, kLaneCount>;

constexpr float kFastestSidestep = 20;  // units a second
constexpr float kGain = 0.5f;           // the ball answers a step late, so each frame asks for part of the way
constexpr float kSightRange = 20;
constexpr float kDeath = -1000;

// How far the ball has to be past something to leave its lane.
constexpr float kPastPrize = -0.2f;
// The prize's negative value means that it stops counting 0.2 before the ball reaches it, while a
// danger counts until the ball is 1.2 beyond its end.
constexpr float kPastDanger = 1.2f;

const std::map<ObstacleType, float> kWorth{
    {ObstacleType::SoundPoint, 1},     {ObstacleType::SoundPoint2, 1},    {ObstacleType::ObsStar, 2},
    {ObstacleType::SpeedUp, 2},        {ObstacleType::Ramp, 4},           {ObstacleType::ObsBlock, kDeath},
    {ObstacleType::ObsBlock2, kDeath}, {ObstacleType::ObsBlock3, kDeath}, {ObstacleType::RoadLineRemove, kDeath},
};

/// The one lane that leads through what spans the road.
std::optional<int> WayThrough(const RingData& row) {
    // Without a sound point in the row before, a moving obstacle is taken to be open at lane 0.
    switch (ObstacleType{row.Line0}) {
    case ObstacleType::Depart:
    case ObstacleType::HamA: return 1;
    case ObstacleType::ObsMove: return FirstLaneWith(ObstacleType::SoundPoint, *row.LastRingData).value_or(0);
    default: return std::nullopt;
    }
}

void Weigh(const RingData& row, float now, Appeals& appeals) {
    const GameManager& game = GameManager::Instance();
    const float distance = game.LengthOf(RingDataManager::GetStartTime(row) - now);
    const std::optional<int> way = WayThrough(row);
    // What spans the road lasts until its end time, so the closed lanes stay deadly while the ball
    // is passing through.
    const float farEnd = way ? std::max(distance, game.LengthOf(row.EndTime - now)) : distance;
    if (distance > kSightRange)
        return;

    for (int lane = 0; lane < kLaneCount; ++lane) {
        const auto known = kWorth.find(LanesOf(row)[lane]);
        const float worth = way && lane != way ? kDeath : known == kWorth.end() ? 0 : known->second;
        // Dangers fade faster than prizes but start far larger: 3 units ahead a block weighs about
        // -2.5 and a sound point 0.05.
        if (farEnd > -(worth < 0 ? kPastDanger : kPastPrize))
            appeals[lane] += worth * std::exp(-std::max(distance, 0.0f) * (worth < 0 ? 2 : 1));
    }
}

}  // namespace

float Bot::ChooseX(const Player& ball, float currentX) {
    constexpr float kEffort = 1e-9f;
    // Lanes lie at x -1, 0 and 1, so 0.6 rounds to 1 and counts as lane 2. A ball beyond the outer
    // lanes counts as in the nearest one.
    const int currentLane = std::clamp<int>(std::lround(currentX) + 1, 0, kLaneCount - 1);
    Appeals appeals{};
    for (const RingData* row : GameManager::Instance().AllRingDataLink)
        Weigh(*row, ball.PassTime() * 1000, appeals);
    // Keeps the ball in its lane when no lane has anything to offer.
    appeals[currentLane] += kEffort;

    const int best = std::ranges::max_element(appeals) - appeals.begin();
    // Going from one outer lane to the other leads through the middle. It is barred if the middle
    // is worse than the current lane and below -20, which one danger reaches at about 2 units.
    const bool isWayBarred =
        std::abs(best - currentLane) > 1 && appeals[1] < std::min(appeals[currentLane], kDeath / 50);
    return XOfLane(isWayBarred ? currentLane : best);
}

void Bot::PlayBall(const Player& ball, float frameSeconds) {
    const Object& body = ball.Self();
    const float x = glm::dot(body.Position() - ball.CurrentRoad()->Self().Position(), body.Right());
    const float reach = kFastestSidestep * frameSeconds;
    // For a lane 1 unit away the gain asks for 0.5, which the limit cuts to 0.33 at 60 frames a
    // second.
    Drag(std::clamp((ChooseX(ball, x) - x) * kGain, -reach, reach) / DataManager::DragSensitive);
}

}  // namespace Playtest
