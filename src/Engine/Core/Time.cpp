/*
 * Keeps all clocks in one `g_clocks`, which `BeginFrame` moves on once per step; between two such
 * calls the times read stay the same, except that `Delta` changes inside a physics step.
 */
#include "Engine/Core/Time.h"

namespace Engine::Time {
namespace {

struct Clocks {
    std::chrono::system_clock::time_point Launch = std::chrono::system_clock::now();
    double Unwatched = 0;  // calendar time that passed between frames
    double Now = 0;
    double RealNow = 0;
    float Delta = 0;
    float RealDelta = 0;
    std::int64_t Frame = 0;
    int TargetFrameRate = 60;
    bool Frozen = false;
    bool InPhysicsStep = false;
} g_clocks;

}  // namespace

float Delta() {
    return g_clocks.InPhysicsStep ? kPhysicsStep : g_clocks.Delta;
}

double Now() {
    return g_clocks.Now;
}

std::int64_t Frame() {
    return g_clocks.Frame;
}

float RealDelta() {
    return g_clocks.RealDelta;
}

double RealNow() {
    return g_clocks.RealNow;
}

std::chrono::system_clock::time_point WallClock() {
    // The system clock is not asked again: with 10 seconds of frames and 300 unwatched, this is
    // the launch plus 310.
    const std::chrono::duration<double> sinceLaunch(g_clocks.RealNow + g_clocks.Unwatched);
    return g_clocks.Launch + std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceLaunch);
}

bool Frozen() {
    return g_clocks.Frozen;
}

void SetFrozen(bool frozen) {
    g_clocks.Frozen = frozen;
}

int TargetFrameRate() {
    return g_clocks.TargetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    g_clocks.TargetFrameRate = framesPerSecond;
}

void Start() {
    // A fresh `Clocks` also takes the present as its `Launch`.
    g_clocks = {};
}

void BeginFrame(float seconds) {
    ++g_clocks.Frame;
    g_clocks.RealDelta = seconds;
    g_clocks.RealNow += seconds;
    // `Frozen` is read only here, so freezing in mid-frame leaves that frame's `Delta` as it was
    // and stops game time from the next.
    g_clocks.Delta = g_clocks.Frozen ? 0 : seconds;
    g_clocks.Now += g_clocks.Delta;
}

void SetInPhysicsStep(bool inside) {
    g_clocks.InPhysicsStep = inside;
}

void AdvanceWallClock(double seconds) {
    g_clocks.Unwatched += seconds;
}

}  // namespace Engine::Time
