#pragma once

#include "Engine/Host/App.h"
#include "Framework/Framework.h"

#include <optional>

namespace ZorvikFramework {

/// A static that lasts as long as the app: made on first use, and made anew in the next app of the process, so that
/// every launch starts from the same state. Statics alone may hold one, since they outlive every app.
///
///     static ForTheApp<bool> launchedBefore{[] { return Settings::Has("LastLaunch"); }};
template <class T>
class ForTheApp {
public:
    explicit constexpr ForTheApp(T (*make)() = [] { return T{}; }) : m_make(make) {}
    ForTheApp(const ForTheApp&) = delete;

    /// If the maker throws, the next use tries again.
    T& operator*() {
        if (!m_value) {
            m_value.emplace(m_make());
            Engine::App::AtEnd([this] { m_value.reset(); });
        }
        return *m_value;
    }
    T* operator->() { return &**this; }

private:
    T (*m_make)();
    std::optional<T> m_value;
};

}  // namespace ZorvikFramework
