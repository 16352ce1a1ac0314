/*
 * Keeps the list of open windows and, for each pop-up type, a sorted queue with an overflow list.
 * `AllWindows` cleans and sorts the open list, and the searches build on it. A pop-up enters
 * through `AddPopWnd`, is owned by its queue, and leaves when `GetPopWnd` opens it.
 * `ProcessPopWnd` moves what exceeds the limits to the overflow, from which `ReadyPopWndToNormal`
 * brings it back.
 */
#include "Framework/Windows/WindowManager.h"

#include "Framework/Core/Singleton.h"
#include "Framework/Windows/UIConst.h"

#include <algorithm>
#include <map>

namespace ZorvikFramework {

namespace {

struct QueuedWindow {
    std::shared_ptr<IWindow> Window;
    Callback<> OnOpened;
};
using PopList = std::vector<QueuedWindow>;

/// What the windows of one app are; the next app starts with none open or queued.
struct Windows : Singleton<Windows> {
    std::vector<Ref<IWindow>> Open;
    std::map<PopListType, PopList> PopLists;
    std::map<PopListType, PopList> PushedOut;
};

}  // namespace

// Returns a copy, so a loop such as the one in `CloseAll` is not disturbed when closing a window
// changes the list.
std::vector<Ref<IWindow>> WindowManager::AllWindows() {
    std::vector<Ref<IWindow>>& open = Windows::Instance().Open;
    // Empty handles must go first, because the comparison below dereferences both sides.
    std::erase_if(open, [](const Ref<IWindow>& window) { return !window; });
    std::ranges::stable_sort(open, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    return open;
}

Ref<IWindow> WindowManager::ActiveWindow() {
    Ref<IWindow> topmost;
    for (const Ref<IWindow>& window : AllWindows()) {
        // There is no early exit: the list runs from bottom to top, so the last match is the
        // topmost.
        if (window->Visible() && window->CanBeActiveWindow())
            topmost = window;
    }
    return topmost;
}

Ref<IWindow> WindowManager::GetWindow(std::string_view className) {
    for (const Ref<IWindow>& window : AllWindows()) {
        if (window->ClassName() == className)
            return window;
    }
    return nullptr;
}

void WindowManager::Add(IWindow& window) {
    if (const Ref<IWindow> listed = GetWindow(window.ClassName()))
        Remove(*listed);
    Windows::Instance().Open.emplace_back(window);
}

void WindowManager::Remove(const IWindow& window) {
    std::erase_if(Windows::Instance().Open, [&](const Ref<IWindow>& listed) { return listed.Get() == &window; });
}

void WindowManager::Close(std::string_view className) {
    if (const Ref<IWindow> window = GetWindow(className))
        window->Close();
}

void WindowManager::CloseAll(const std::vector<std::string_view>& except) {
    for (const Ref<IWindow>& window : AllWindows()) {
        if (std::ranges::find(except, window->ClassName()) == except.end())
            window->Close();
    }
}

void WindowManager::AddPopWnd(std::shared_ptr<IWindow> window, PopListType type, Callback<> openEvent) {
    // When the template is already waiting, the new window and its `openEvent` are dropped, but
    // the list is still trimmed.
    if (!PopWindosContains(*window, type)) {
        PopList& list = Windows::Instance().PopLists[type];
        list.push_back({std::move(window), std::move(openEvent)});
        // Lower priority values come first, and equal ones keep their order of arrival.
        std::ranges::stable_sort(list, {}, [](const QueuedWindow& queued) { return queued.Window->PopWndPriority(); });
    }
    ProcessPopWnd(type);
}

std::shared_ptr<IWindow> WindowManager::GetPopWnd(PopListType type) {
    PopList& list = Windows::Instance().PopLists[type];
    if (list.empty())
        return nullptr;
    // The entry leaves the list before anything opens, so `Open` and the callback may queue other
    // pop-ups without disturbing it.
    const QueuedWindow first = std::move(list.front());
    list.erase(list.begin());
    first.Window->Open();
    first.OnOpened();
    return first.Window;
}

bool WindowManager::PopWindosContains(const IWindow& window, PopListType type) {
    return std::ranges::any_of(Windows::Instance().PopLists[type], [&](const QueuedWindow& queued) {
        return queued.Window->PrefabName() == window.PrefabName();
    });
}

void WindowManager::ReadyPopWndToNormal(PopListType type) {
    Windows& windows = Windows::Instance();
    if (!windows.PushedOut.contains(type))
        return;
    std::ranges::move(windows.PushedOut[type], std::back_inserter(windows.PopLists[type]));
    // Cleared before the trimming, which may push windows out again; clearing afterwards would
    // lose them.
    windows.PushedOut.clear();
    ProcessPopWnd(type);
}

void WindowManager::ProcessPopWnd(PopListType type) {
    PopList& list = Windows::Instance().PopLists[type];
    PopList& ready = Windows::Instance().PushedOut[type];
    const auto keepFirst = [&](std::ptrdiff_t count) {
        if (std::ssize(list) <= count)
            return;
        std::move(list.begin() + count, list.end(), std::back_inserter(ready));
        list.resize(count);
    };
    // The first window that cuts off is the last one kept. If it is third of four, the count is 2
    // + 1 = 3 and the fourth moves out. If none cuts off, the count exceeds the size and nothing
    // moves.
    const auto cutOff =
        std::ranges::find_if(list, [](const QueuedWindow& queued) { return queued.Window->IsCutOff(); });
    keepFirst(cutOff - list.begin() + 1);
    keepFirst(UIConst::MaxPopWndCount);
}

}  // namespace ZorvikFramework
