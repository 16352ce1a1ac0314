#pragma once

#include "Framework/Windows/IWindow.h"

#include <memory>
#include <vector>

namespace ZorvikFramework {

/// The pop-up lists, named after the screen they wait for.
enum class PopListType { songlistWnd, getDiamondWnd, settlementWnd };

/// Knows the open windows in drawing order, and queues pop-ups.
class WindowManager {
public:
    /// The topmost last.
    static std::vector<Ref<IWindow>> AllWindows();
    /// The topmost visible window that can be the active one, or none.
    static Ref<IWindow> ActiveWindow();
    static Ref<IWindow> GetWindow(std::string_view className);

    /// Replaces any listed window of the same class.
    static void Add(IWindow& window);
    static void Remove(const IWindow& window);

    static void Close(std::string_view className);
    /// Spares the classes that are named.
    static void CloseAll(const std::vector<std::string_view>& except = {});
    /// Spares `T`, and tells it that it is the active window.
    template <class T>
    static void CloseAll() {
        CloseAll({Engine::TypeName<T>()});
        if (T::Exist())
            T::Instance()->Active();
    }

    /// Queues a window, unless one of its template waits in that list. `openEvent` runs after its `OnOpen`.
    static void AddPopWnd(std::shared_ptr<IWindow> window, PopListType type, Callback<> openEvent = {});
    /// Opens the first window of the list; none when it is empty.
    static std::shared_ptr<IWindow> GetPopWnd(PopListType type);
    static bool PopWindosContains(const IWindow& window, PopListType type);
    /// Queues again the windows that were pushed out of this list, and forgets those of the other lists.
    static void ReadyPopWndToNormal(PopListType type);

private:
    static void ProcessPopWnd(PopListType type);
};

}  // namespace ZorvikFramework
