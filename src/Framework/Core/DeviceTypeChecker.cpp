#include "Framework/Core/DeviceTypeChecker.h"

#include "Engine/Host/Screen.h"

namespace ZorvikFramework::DeviceTypeChecker {

namespace {

constexpr float kLargestPhoneInches = 6.5f;

/// A window stands for a device whatever its size: this high, it is a phone in just the shapes that are laid out as
/// one.
float DotsPerInch() {
    constexpr float kScreenHeightInches = 5.57f;
    return Engine::Screen::Height() / kScreenHeightInches;
}

}  // namespace

float DeviceDiagonalSizeInInches() {
    return glm::length(Engine::Screen::Size()) / DotsPerInch();
}

ENUM_Device_Type GetDeviceType() {
    return GetDeviceType(Engine::Screen::Width(), Engine::Screen::Height(), DotsPerInch());
}

ENUM_Device_Type GetDeviceType(int width, int height, float dotsPerInch) {
    const bool isLong = std::max(width, height) >= 2 * std::min(width, height);
    const bool isSmall = std::hypot(width, height) / dotsPerInch <= kLargestPhoneInches;
    return isLong || isSmall ? ENUM_Device_Type::Phone : ENUM_Device_Type::Pad;
}

}  // namespace ZorvikFramework::DeviceTypeChecker
