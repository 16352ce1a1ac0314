/*
 * Passes scene queries and load requests on to the one World; a load only notes a name, which
 * World::EndFrame picks up, so the present scene stays until then.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Scene/World.h"

namespace Engine::Scene {
namespace {

template <class Test>
std::vector<Ref<Object>> FindAllThat(Test test) {
    std::vector<Ref<Object>> found;
    World::Instance().SceneAnchor().ForEachBelow(
        [&](Object& object) {
            if (&object != &World::Instance().SceneAnchor() && test(object) && !object.IsBeingDestroyed())
                found.emplace_back(object);
        },
        Search::ActiveOnly);
    return found;
}

}  // namespace

void Load(std::string name) {
    World::Instance().NextScene = std::move(name);
}

const std::string& Name() {
    return World::Instance().SceneName;
}

Signal<>& OnLoaded() {
    return World::Instance().OnSceneLoaded;
}

std::vector<Ref<Object>> Roots() {
    return World::Instance().SceneAnchor().Children();
}

Ref<Object> Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (const Ref<Object>& start : FindAllThat([&](const Object& object) { return object.Name() == name; })) {
        // Several objects may bear the first name, so each is tried in turn: for "A/B", an A whose
        // Find("B") gives nothing is passed over and the next A is asked.
        if (Ref<Object> found = slash == path.npos ? start : start->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
    return FindAllThat([&](const Object& object) { return object.Tag() == tag; });
}

}  // namespace Engine::Scene
