#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"

#include <functional>
#include <vector>

namespace Engine {

/// One function and its owner: `Callback<int> done{this, [this](int index) { ... }}`. Calling it does nothing when it
/// is empty or its owner is gone. The function may leave out the arguments, and may replace the callback as it runs.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    Callback(Owner owner, Function function) : m_owner(std::move(owner)) {
        if constexpr (std::invocable<Function&, Args...>)
            m_function = std::move(function);
        else
            m_function = [function = std::move(function)](Args...) mutable { function(); };
    }

    explicit operator bool() const { return m_function && m_owner.IsAlive(); }
    bool BelongsTo(const Owner& owner) const { return m_owner == owner; }

    void operator()(Args... args) const {
        if (!*this)
            return;
        const std::function<void(Args...)> function = m_function;
        Guard([&] { function(std::forward<Args>(args)...); });
    }

private:
    Owner m_owner = nullptr;
    std::function<void(Args...)> m_function;
};

/// Listeners that are called in the order they were added. A listener may change or destroy the signal as it runs.
template <class... Args>
class Signal {
public:
    void Add(Callback<Args...> listener) {
        std::erase_if(m_listeners, [](const auto& each) { return !each; });
        m_listeners.push_back(std::move(listener));
    }

    template <class Function>
    void Add(Owner owner, Function function) {
        Add({std::move(owner), std::move(function)});
    }

    /// Replaces all listeners by this one.
    template <class Function>
    void Set(Owner owner, Function function) {
        Clear();
        Add(std::move(owner), std::move(function));
    }

    void Remove(const Owner& owner) {
        std::erase_if(m_listeners, [&](const auto& each) { return each.BelongsTo(owner); });
    }

    void Clear() { m_listeners.clear(); }

    /// True when a call would reach someone.
    explicit operator bool() const {
        for (const auto& listener : m_listeners) {
            if (listener)
                return true;
        }
        return false;
    }

    void operator()(Args... args) const {
        for (const auto& listener : std::vector(m_listeners))
            listener(args...);
    }

private:
    std::vector<Callback<Args...>> m_listeners;
};

}  // namespace Engine
