#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Scene/Object.h"

#include <string>
#include <string_view>
#include <vector>

/// The objects that are in play. Searches see active objects only, and none that is being destroyed.
namespace Engine::Scene {

/// At the frame's end, destroys every root that is not kept across scenes and loads "Scenes/" + name.
void Load(std::string name);
const std::string& Name();
/// Raised after a new scene's creation hooks, before its first frame.
Signal<>& OnLoaded();

std::vector<Ref<Object>> Roots();
/// The first object of exactly that name; "Name/Child" goes on from there.
Ref<Object> Find(std::string_view path);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& root : Roots()) {
        for (const Ref<T>& component : root->template GetAllBelow<T>()) {
            if (component->Self().IsActiveInScene() && !component->Self().IsBeingDestroyed())
                found.push_back(component);
        }
    }
    return found;
}

template <class T>
Ref<T> FindFirst() {
    const std::vector<Ref<T>> found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
}

}  // namespace Engine::Scene
