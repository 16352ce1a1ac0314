/*
 * Opens windows, and finds objects by name below a parent. A window that already has its object is
 * shown again, and one without is opened. GlobalFunc::OpenWnd first sets the fog and the ad banner
 * to suit the window, while the UIGlobalFunc version goes straight to ShowOrOpen and times it.
 */
#include "Framework/App/GlobalFunc.h"

#include "Engine/Core/Strings.h"
#include "Engine/Render/RenderSettings.h"
#include "Framework/App/UIGlobalFunc.h"
#include "Framework/Core/GameLog.h"
#include "Home/HomeWnd.h"
#include "Home/PopupWnd.h"
#include "Home/StoryWnd.h"
#include "Screens/Menu/SongListWnd.h"
#include "Screens/Run/IngameWnd.h"
#include "Screens/Run/PrepareWnd.h"
#include "Services/Ads/AdsManager.h"

namespace ZorvikFramework::GlobalFunc {

namespace {

template <class... Classes>
bool IsOneOf(const IWindow& window) {
    // A pointer cast gives null on a mismatch, so a single match is enough. Classes derived from a
    // listed one match too.
    return (dynamic_cast<const Classes*>(&window) || ...);
}

void SetBannerFor(const IWindow& window) {
    if (!AdsManager::instance)
        return;
    // OpenWnd calls this before the new window opens, so the window itself is tested as well
    // below.
    const bool isAtHome = StoryWnd::Exist() || HomeWnd::Exist() || PopupWnd::Exist();
    if (isAtHome || IsOneOf<IngameWnd, SongListWnd, HomeWnd, PopupWnd>(window))
        AdsManager::instance->HideBanner();
    else
        AdsManager::instance->ShowBanner();
}

void ShowOrOpen(IWindow& window) {
    if (window.WndObject())
        window.Show();
    else
        window.Open();
}

Engine::Search SearchOf(bool includeInactive) {
    return includeInactive ? Engine::Search::All : Engine::Search::ActiveOnly;
}

}  // namespace

void OpenWnd(IWindow& window) {
    GameLog::Debug("{}_startTime:{}", window.ClassName(), Engine::Time::RealNow());
    // Set on each opening, so a window of another kind switches the fog off again.
    Engine::RenderSettings::Current().Fog = IsOneOf<IngameWnd, PrepareWnd>(window);
    SetBannerFor(window);
    ShowOrOpen(window);
}

Ref<Object> Control(std::string_view name, Ref<Object> parent, bool includeInactive) {
    return parent ? parent->FindBelow(name, SearchOf(includeInactive)) : nullptr;
}

std::vector<Ref<Object>> ControlList(std::string_view name, Ref<Object> parent, bool includeInactive) {
    // Stays empty when there is no parent.
    std::vector<Ref<Object>> found;
    const auto collect = [&](Object& object) {
        if (Engine::EqualsIgnoreCase(object.Name(), name))
            found.emplace_back(object);
    };
    if (parent)
        parent->ForEachBelow(collect, SearchOf(includeInactive));
    return found;
}

}  // namespace ZorvikFramework::GlobalFunc

void ZorvikFramework::UIGlobalFunc::OpenWnd(IWindow& window, const Callback<>& onOpen) {
    const double start = Engine::Time::RealNow();
    GameLog::Debug("{}_startTime:{}", window.ClassName(), start);
    GlobalFunc::ShowOrOpen(window);
    // Runs before the end time is taken, so the callback's own work counts in the logged delta.
    onOpen();
    GameLog::Debug("{}_endTime:{}", window.ClassName(), Engine::Time::RealNow());
    GameLog::Debug("{}_delta:{}", window.ClassName(), Engine::Time::RealNow() - start);
}
