#pragma once

#include "Engine/Scene/Object.h"

namespace Engine {

/// Calls `visit` with each live component of an object that is a `T`.
template <class T, class Visit>
void ForEachLive(const Object& object, Visit&& visit) {
    for (size_t i = 0; i < object.Components().size(); ++i) {  // by index: a visit may add components
        Component& component = *object.Components()[i];
        if (T* match = dynamic_cast<T*>(&component); match && component.IsLive() && !component.IsBeingDestroyed())
            visit(*match);
    }
}

/// The first of those, or null.
template <class T>
T* FindLive(const Object& object) {
    T* first = nullptr;
    ForEachLive<T>(object, [&](T& match) { first = first ? first : &match; });
    return first;
}

}  // namespace Engine
