/*
 * Answers questions about the device, compares days, animates a spinner and decides what is
 * unlocked. The unlock rules rest on a moment kept in the settings as whole seconds since the
 * start of 2020, which the first-open functions write and read under the same key.
 */
#include "Framework/Core/Utils.h"

#include "Engine/Host/Device.h"
#include "Engine/Host/Screen.h"
#include "Engine/Render/Material.h"
#include "Engine/Storage/Settings.h"
#include "Framework/Core/GameLog.h"

#include <algorithm>

namespace ZorvikFramework::Utils {

namespace {

constexpr float kWidestPhone = 0.6f;  // width over height

float SecondsSince2020() {
    return static_cast<float>(std::floor(Engine::DateTime::Now().SecondsSince({2020, 1, 1})));
}

}  // namespace

bool IsPad() {
    // The cast keeps this from being an integer division. 1080 by 1920 gives 0.56, a phone; 1536
    // by 2048 gives 0.75, a pad.
    return static_cast<float>(Engine::Screen::Width()) / Engine::Screen::Height() > kWidestPhone;
}

int DeviceLevel() {
    return DeviceLevel(Engine::Device::MemoryMegabytes());
}

int DeviceLevel(int memoryMegabytes) {
    // Dividing by 1000 rather than 1024 puts a device of 2048 MB at 2.048, level 2, and one of
    // 4096 MB at level 4. There is no level 3.
    const float gigabytes = memoryMegabytes / 1000.0f;
    const int level = gigabytes < 2 ? 1 : gigabytes < 4 ? 2 : 4;
    GameLog::Debug("DeviceLevel:{}, memorySize:{}, memorySizeG:{}", level, memoryMegabytes, gigabytes);
    return level;
}

bool IsNewerDay(Engine::DateTime time0, Engine::DateTime time1) {
    return time0.Date() > time1.Date();
}

Engine::Routine LoadingTexture(std::shared_ptr<Engine::Material> material, float speed) {
    constexpr float kFrom = -0.3f;
    constexpr float kTo = 0.6f;
    // Has no end of its own, so whoever runs the routine must stop it. `speed` must be above 0, or
    // the offset never passes `kTo` and the direction never turns. At 0.2 a sweep takes five
    // frames: -0.3, -0.1, 0.1, 0.3, 0.5.
    for (bool reverse = false;; reverse = !reverse) {
        material->SetFloat("_Reverse", reverse);
        for (float offset = kFrom; offset <= kTo; offset += speed) {
            material->SetFloat("_Offset", offset);
            co_await Engine::NextFrame();
        }
    }
}

void ForceSetTimeFirstOpen(std::string_view key) {
    Engine::Settings::SetFloat(key, SecondsSince2020());
}

void SetTimeWhenFirstOpen(std::string_view key) {
    const float stored = Engine::Settings::GetFloat(key);
    // Zero counts as not stored yet. A moment ahead of the clock, as after the date was set back,
    // is replaced, since it would make the elapsed time negative.
    if (stored == 0 || stored > SecondsSince2020())
        ForceSetTimeFirstOpen(key);
}

float GetTimeByFirstOpen(std::string_view key) {
    return SecondsSince2020() - Engine::Settings::GetFloat(key);
}

bool CheckUnlock(std::string_view prefName, int id, int lockType, int lockNum, std::string_view firstOpenKey) {
    constexpr int kFree = 1;
    constexpr int kTimed = 6;
    // Free, already unlocked in the settings, or open for long enough. Name "skin" and id 3 read
    // the setting "skin3". For the timed type `lockNum` is in seconds, so 3600 unlocks after an
    // hour; that result is worked out anew at each call and not stored.
    return lockType == kFree || Engine::Settings::GetInt(fmt::format("{}{}", prefName, id)) == 1 ||
           (lockType == kTimed && GetTimeByFirstOpen(firstOpenKey) >= lockNum);
}

bool IsNumber(std::string_view text) {
    // `all_of` is true for an empty text, hence the first test. "-5" and "1.5" fail.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace ZorvikFramework::Utils
