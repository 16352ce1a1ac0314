#pragma once

#include "Engine/Core/DateTime.h"
#include "Framework/Framework.h"

#include <memory>
#include <string_view>

namespace Engine {
class Material;
}

/// Small helpers about the device, the calendar and numbers.
namespace ZorvikFramework::Utils {

/// The screen is wide enough for the tablet layouts.
bool IsPad();
/// 1, 2 or 4, by the device's memory.
int DeviceLevel();
int DeviceLevel(int memoryMegabytes);

/// `time0` falls on a later calendar day than `time1`.
bool IsNewerDay(Engine::DateTime time0, Engine::DateTime time1);

constexpr float ComputeFowardLength(float deltaTime, float bpm, float minLength) {
    return deltaTime * bpm / minLength;
}

/// Sweeps a spinner's material by `speed` a frame, one way and then the other, until it is stopped.
Engine::Routine LoadingTexture(std::shared_ptr<Engine::Material> material, float speed);

// The moment something was first opened, kept in the settings under `key`.
void ForceSetTimeFirstOpen(std::string_view key);
/// Keeps a stored moment, unless it lies in the future.
void SetTimeWhenFirstOpen(std::string_view key);
/// Seconds since then.
float GetTimeByFirstOpen(std::string_view key);
bool CheckUnlock(std::string_view prefName, int id, int lockType, int lockNum, std::string_view firstOpenKey);

/// Decimal digits only, and at least one.
bool IsNumber(std::string_view text);

}  // namespace ZorvikFramework::Utils
