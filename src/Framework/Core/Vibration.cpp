#include "Framework/Core/Vibration.h"

#include "Data/DataManager.h"
#include "Engine/Host/Device.h"

namespace ZorvikFramework {

namespace {

constexpr std::int64_t kStandardPulse = 400;  // milliseconds
constexpr std::int64_t kTickPulse = 15;

Engine::Routine TickAfter(int frames) {
    co_await Engine::Frames(frames);
    Vibration::Vibrate(kTickPulse);
}

}  // namespace

void Vibration::Vibrate(std::int64_t milliseconds) {
    if (DataManager::IsVibrate)
        Engine::Device::Vibrate(milliseconds);
}

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (enabled && enabled())
        Engine::Device::Vibrate(pattern, repeat);
}

void Vibration::Vibrate() {
    Engine::Device::Vibrate(kStandardPulse);
}

void Vibration::VibrateDelay(int delayFrame) {
    Engine::Launch(Owner::App(), TickAfter(delayFrame));
}

void Vibration::Cancel() {
    if (enabled && enabled())
        Engine::Device::CancelVibration();
}

}  // namespace ZorvikFramework
