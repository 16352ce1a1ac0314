/*
 * Turns requests for a pulse into patterns for the device, all of them sent by `Pulse`. The gates
 * differ: a pulse of a given length asks the player's setting, patterns and `Cancel` ask
 * `enabled`, and the standard pulse asks neither. Delayed ticks wait as routines on one object
 * that outlasts scenes.
 */
#include "Framework/Core/Vibration.h"

#include "Data/DataManager.h"
#include "Engine/Host/Device.h"
#include "Framework/Core/GameLog.h"

namespace ZorvikFramework {

namespace {

constexpr std::int64_t kStandardPulse = 400;  // milliseconds
constexpr std::int64_t kTickPulse = 15;

/// Hosts the ticks that wait for their frame.
class VibrationBehaviour : public Engine::Component {};

Ref<VibrationBehaviour> pulseQueue;

bool IsEnabled() {
    // Calling an empty `std::function` throws, so it is tested first.
    return Vibration::enabled && Vibration::enabled();
}

void Pulse(const std::vector<std::int64_t>& pattern, int repeat = -1) {
    Vibration::Init();
    Engine::Device::Vibrate(pattern, repeat);
}

Engine::Routine TickAfter(int frames) {
    co_await Engine::Frames(frames);
    // The player's setting is read here, when the tick is due, not when it was asked for.
    Vibration::Vibrate(kTickPulse);
}

}  // namespace

void Vibration::Init() {
    if (pulseQueue)
        return;
    pulseQueue = Object::Create("VibrationBehaviour")->Add<VibrationBehaviour>();
    pulseQueue->Self().KeepAcrossScenes();
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    // The pattern waits 0 ms and then pulses; the default `repeat` of -1 plays it once.
    if (DataManager::IsVibrate)
        Pulse({0, milliseconds});
}

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (IsEnabled())
        Pulse(pattern, repeat);
}

void Vibration::Vibrate() {
    Pulse({0, kStandardPulse});
}

void Vibration::VibrateDelay(int delayFrame) {
    // The queue must exist before a routine can start on it, and this may be the first call of
    // all.
    Init();
    pulseQueue->StartRoutine(TickAfter(delayFrame));
}

void Vibration::Cancel() {
    if (IsEnabled())
        Engine::Device::CancelVibration();
}

void GatedVibration::Vibrate(std::int64_t milliseconds) {
    if (!IsEnabled())
        return;
    GameLog::Error("Vibrate ：{}", milliseconds);
    // Goes straight to `Pulse`, because the base class's overload would ask the player's setting
    // as well.
    Pulse({0, milliseconds});
}

void GatedVibration::Vibrate() {
    if (IsEnabled())
        Vibration::Vibrate();
}

}  // namespace ZorvikFramework
