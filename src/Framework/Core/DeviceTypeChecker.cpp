#include "Framework/Core/DeviceTypeChecker.h"

#include "Engine/Host/Screen.h"

namespace ZorvikFramework::DeviceTypeChecker {

namespace {

constexpr float kDesktopDotsPerInch = 96;
constexpr float kLargestPhoneInches = 6.5f;

}  // namespace

float DeviceDiagonalSizeInInches() {
    return glm::length(Engine::Screen::Size()) / kDesktopDotsPerInch;
}

ENUM_Device_Type GetDeviceType() {
    return GetDeviceType(Engine::Screen::Width(), Engine::Screen::Height(), kDesktopDotsPerInch);
}

ENUM_Device_Type GetDeviceType(int width, int height, float dotsPerInch) {
    const bool isLong = std::max(width, height) >= 2 * std::min(width, height);
    const bool isSmall = std::hypot(width, height) / dotsPerInch <= kLargestPhoneInches;
    return isLong || isSmall ? ENUM_Device_Type::Phone : ENUM_Device_Type::Pad;
}

}  // namespace ZorvikFramework::DeviceTypeChecker
