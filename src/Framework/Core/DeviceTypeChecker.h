#pragma once

#include "Framework/Framework.h"

namespace ZorvikFramework {

enum class ENUM_Device_Type { Pad, Phone };

/// Tells phones from tablets by the shape and size of the screen.
namespace DeviceTypeChecker {

float DeviceDiagonalSizeInInches();
ENUM_Device_Type GetDeviceType();
ENUM_Device_Type GetDeviceType(int width, int height, float dotsPerInch);

}  // namespace DeviceTypeChecker
}  // namespace ZorvikFramework
