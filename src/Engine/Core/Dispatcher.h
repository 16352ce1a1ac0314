#pragma once

#include "Engine/Core/Signal.h"

#include <any>
#include <string_view>

namespace Engine {

struct Message {
    std::any Data;

    /// Throws when the sender passed something else.
    template <class T>
    const T& As() const {
        return std::any_cast<const T&>(Data);
    }
};

/// Messages by name, between systems that do not know each other. Any name will do, the empty one too.
class Dispatcher {
public:
    /// The listener takes a `const Message&`, or nothing.
    template <class Function>
    static void AddListener(std::string_view name, Owner owner, Function listener) {
        Listeners(name).Add(std::move(owner), std::move(listener));
    }
    static void RemoveListener(std::string_view name, const Owner& owner) { Listeners(name).Remove(owner); }

    /// Calls the listeners at once, in the order they were added.
    static void Send(std::string_view name, std::any data = {}) { Listeners(name)(Message{std::move(data)}); }

private:
    static Signal<const Message&>& Listeners(std::string_view name);
};

}  // namespace Engine
