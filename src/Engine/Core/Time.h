#pragma once

#include <chrono>
#include <cstdint>

/// The frame's clocks, in seconds. Under the playtest driver all of them, the real ones too, are virtual.
namespace Engine::Time {

inline constexpr float kPhysicsStep = 1.0f / 50;
/// A frame is played in as many steps of about this length as fit, so that the game goes the same way at 30 frames a
/// second as at 60. No step is as long as `kLongestStep`.
inline constexpr float kUsualStep = 1.0f / 60;
inline constexpr float kLongestStep = 1.0f / 30;

/// The game time this frame covers: `kPhysicsStep` inside a physics step, 0 while frozen.
float Delta();
/// Game time since the launch, this frame included.
double Now();
std::int64_t Frame();

/// These two go on while the game is frozen.
float RealDelta();
double RealNow();
/// The calendar time: the launch's, plus `RealNow`.
std::chrono::system_clock::time_point WallClock();

/// While frozen, as under a full-screen ad, there are no physics steps, updates, routines, tweens or animation.
/// UI events, posted jobs and routines started by `LaunchUnfrozen` go on.
bool Frozen();
void SetFrozen(bool frozen);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// For the frame loop.
/// A launch's clocks: all at nought, unfrozen, the calendar at the present.
void Start();
void BeginFrame(float seconds);
void SetInPhysicsStep(bool inside);
/// Moves the calendar alone, for time that passed while no frames ran.
void AdvanceWallClock(double seconds);

}  // namespace Engine::Time
