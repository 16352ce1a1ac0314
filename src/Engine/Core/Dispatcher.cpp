/*
 * Keeps one signal for each name, made on first use and never removed.
 */
#include "Engine/Core/Dispatcher.h"

#include <map>

namespace Engine {

Signal<const Message&>& Dispatcher::Listeners(std::string_view name) {
    static std::map<std::string, Signal<const Message&>> listeners;
    return listeners[std::string(name)];
}

}  // namespace Engine
