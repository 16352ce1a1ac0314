#include "Engine/Host/FrameClock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr double kCatchUpSeconds = 0.15;  // a gap closes over about this long, which hides the device's jitter
constexpr double kMostStretch = 0.1;      // of a frame
constexpr double kHiccupSeconds = 0.25;   // a larger gap is a device that stopped or jumped, and is not followed

}  // namespace

float FrameClock::Tick(double system, std::optional<double> device) {
    double seconds = system - std::exchange(m_lastSystem, system).value_or(system);
    if (!device || !m_expectedDevice || std::abs(*device - *m_expectedDevice - seconds) > kHiccupSeconds) {
        m_expectedDevice = device;
        return static_cast<float>(seconds);
    }

    const double gap = *device - *m_expectedDevice - seconds;
    const double limit = seconds * kMostStretch;
    seconds += std::clamp(gap * std::min(seconds / kCatchUpSeconds, 1.0), -limit, limit);
    *m_expectedDevice += seconds;
    return static_cast<float>(seconds);
}

}  // namespace Engine
