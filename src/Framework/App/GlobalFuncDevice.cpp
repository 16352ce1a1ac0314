/*
 * Answers questions about the device, opens web pages from addresses in the deployment settings,
 * and sets how long app-open ads are held back. Pages go through `PageAt`, which yields an empty
 * text without a base address, and `OpenPage`, which then only logs.
 */
#include "Framework/App/GlobalFunc.h"

#include "Data/DataManager.h"
#include "Engine/Host/Deployment.h"
#include "Engine/Host/Device.h"
#include "Engine/Host/Phone.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/Timer.h"
#include "Screens/Menu/DIYSearchWnd.h"
#include "Services/Ads/AppOpenPlugin.h"

namespace ZorvikFramework::GlobalFunc {

namespace {

constexpr std::int64_t kLeastFreeMegabytes = 10;
constexpr int kScanningAdHoldSeconds = 60;

// The one pending return to the default wait, shared by all calls.
std::shared_ptr<TimeEvent> openAdWaitRestore;

/// Empty while the deployment has no address under that key.
std::string PageAt(std::string_view baseKey, std::string_view path) {
    const std::string& base = Engine::Deployment::Text(baseKey);
    return base.empty() ? "" : fmt::format("{}/{}", base, path);
}

void OpenPage(const std::string& url) {
    if (url.empty())
        Engine::Log::Warning("The page is not opened, since the deployment settings give no address for it");
    else
        Engine::Device::OpenPage(url);
}

}  // namespace

void GetPerMissionScanning() {
    // The hold is set before either branch, so it covers the search window as well as the
    // permission request. The latter does not open the search itself.
    SetOpenAdWaitTime(kScanningAdHoldSeconds, true);
    const Engine::Phone::Permission result = Engine::Phone::StoragePermission;
    GameLog::Error("GetPerMissionScanning result:  {}", static_cast<int>(result));
    if (result == Engine::Phone::Permission::Granted)
        OpenWnd<DIYSearchWnd>();
    else
        Engine::Phone::RequestStoragePermission();
}

std::string GetCountryCode() {
    const std::string code = GetMobileCountryCode();
    GameLog::Error("country code:{}", code);
    return code;
}

std::string GetMobileCountryCode() {
    return Engine::Device::Country();
}

std::string GetSimCountryCode() {
    return Engine::Phone::SimCountry;
}

std::int64_t GetFreeDiskSpace() {
    return Engine::Device::FreeDiskMegabytes();
}

bool IsFreeDiskSpace() {
    // Strictly more: exactly 10 megabytes is not enough.
    return GetFreeDiskSpace() > kLeastFreeMegabytes;
}

// The result is a file URL, not a plain path.
std::string GetPersisentPath() {
    return "file://" + Engine::Device::DataFolder().string();
}

void SetOpenAdWaitTime(int seconds, bool autoBack) {
    GameLog::Debug("[SetOpenAdWaitTime]{}", seconds);
    AppOpenPlugin::SetOpenAdWaitTime(seconds);
    if (!autoBack)
        return;
    // A newer hold replaces the pending return, so the earlier one cannot cut it short: holds of
    // 60 seconds begun at 0 and at 30 end at 90. Without `autoBack`, a pending return stays in
    // place.
    Timer::Instance().RemoveTimeEvent(openAdWaitRestore);
    // Passes false, so that restoring the default does not schedule another return.
    openAdWaitRestore =
        Timer::After(Owner::App(), seconds, [] { SetOpenAdWaitTime(DataManager::DefalutOpenAdWaitTime, false); });
}

void RateUs() {
    // Set whether or not a page can be opened.
    DataManager::RateUsIsAlready = true;
    OpenPage(GetAppUrl());
}

std::string GetAppUrl() {
    return PageAt("StoreBase", "store/apps/details?id=" + Engine::Deployment::Text("PackageId"));
}

void Privacy() {
    OpenPage(PageAt("PolicyBase", "Public/other/Resources_PPTOS_PrivacyPolicy-3.html"));
}

void TermOfService() {
    OpenPage(PageAt("PolicyBase", "Public/other/Contact+Us-2.html"));
}

}  // namespace ZorvikFramework::GlobalFunc
