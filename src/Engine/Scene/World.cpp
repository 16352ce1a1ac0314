/*
 * Drives components through creation, first frame, phases and destruction. Refresh creates a
 * component and switches it live; a new one then waits until RunFirstFrames starts it and enters
 * it in the phase lists that Run walks. Those lists hold raw pointers, and a component keeps its
 * slot in them, so leaving blanks an entry and CloseGaps packs the list after the walk.
 * Destruction is queued by Doom and carried out in EndFrame, before and after a requested scene
 * load. Hooks may call back into all this, so flags are set before the hook that goes with them.
 */
#include "Engine/Scene/World.h"

#include "Engine/Scene/Cloner.h"
#include "Engine/Scene/Template.h"

namespace Engine {

World& World::Instance() {
    static World& world = *new World;  // handles in statics outlive any destructor of ours
    return world;
}

World::World() {
    m_sceneAnchor.m_activeInScene = true;
}

void World::Refresh(Component& component) {
    // Any hook may change the activity again, so it is read afresh at each step.
    const Object& object = component.Self();
    // m_enabled is not asked here: a disabled component on an active object still gets OnCreate,
    // only not OnEnable.
    if (object.m_activeInScene && !component.m_created && !component.m_doomed) {
        component.m_created = true;
        Guard([&] { component.OnCreate(); });
    }
    SetLive(component, object.m_activeInScene && component.m_enabled && !component.m_doomed);
    // Disabling just the component leaves its routines running; they stop when the object goes
    // inactive or the component is doomed.
    if (!object.m_activeInScene || component.m_doomed)
        component.StopRoutines();
}

void World::SetLive(Component& component, bool live) {
    if (component.m_live == live)
        return;
    component.m_live = live;
    // A component that has not started waits in the list, so that OnFirstFrame comes before any
    // phase hook. One that has started goes straight back into its phases.
    if (!live)
        LeavePhases(component);
    else if (component.m_started)
        JoinPhases(component);
    else
        m_awaitingFirstFrame.emplace_back(component);
    Guard([&] { live ? component.OnEnable() : component.OnDisable(); });
}

void World::JoinPhases(Component& component) {
    for (int phase = 0; phase < Component::PhaseCount; ++phase) {
        if (!component.m_skips[phase]) {
            component.m_slots[phase] = static_cast<int>(m_phases[phase].size());
            m_phases[phase].push_back(&component);
        }
    }
}

void World::LeavePhases(Component& component) {
    for (int phase = 0; phase < Component::PhaseCount; ++phase) {
        // The entry is blanked, not erased, because Run may be walking this list and other
        // components rely on their slots.
        if (const int slot = std::exchange(component.m_slots[phase], -1); slot >= 0)
            m_phases[phase][slot] = nullptr;
    }
}

void World::RunFirstFrames() {
    // The size is read afresh on each turn, so components that a hook brings in get their first
    // frame in this same pass.
    for (std::size_t i = 0; i < m_awaitingFirstFrame.size(); ++i) {
        Component* component = m_awaitingFirstFrame[i].Get();
        // A component switched off and on again while waiting is listed twice; m_started makes the
        // second entry do nothing.
        if (!component || !component->m_live || component->m_started || component->Self().IsBeingDestroyed())
            continue;
        component->m_started = true;
        JoinPhases(*component);
        Guard([&] { component->OnFirstFrame(); });
    }
    // One that was passed over as doomed may yet be rescued by a move to another parent.
    std::erase_if(m_awaitingFirstFrame, [](const auto& each) { return !each || !each->m_live || each->m_started; });
}

void World::Run(Component::Phase phase, void (Component::*hook)()) {
    RunFirstFrames();
    const std::vector<Component*>& members = m_phases[phase];
    // The count is fixed beforehand: if a hook adds a sixth member to five, it waits for the next
    // run of this phase. Indexing stays valid when the vector grows.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        Component* component = members[i];
        if (component && (m_doomedObjects.empty() || !component->Self().IsBeingDestroyed()))
            Guard([&] { (component->*hook)(); });
    }
    CloseGaps(phase);
}

void World::CloseGaps(Component::Phase phase) {
    std::vector<Component*>& members = m_phases[phase];
    int kept = 0;
    for (Component* component : members) {
        if (!component)
            continue;
        // With [A, null, C], C moves to slot 1. A member whose skip flag was set after it joined
        // is dropped here and gets slot -1.
        component->m_slots[phase] = component->m_skips[phase] ? -1 : kept;
        if (!component->m_skips[phase])
            members[kept++] = component;
    }
    members.resize(kept);
}

void World::EndFrame() {
    DestroyDoomed();
    // The request is cleared before loading, so a Load called by a hook of the new scene survives
    // until the next frame's end. Of several requests in one frame the last counts.
    if (const std::optional<std::string> next = std::exchange(NextScene, std::nullopt)) {
        Guard([&] { LoadScene(*next); });
        DestroyDoomed();
    }
}

void World::DestroyDoomed() {
    // Hooks may doom more while a batch is worked off. The exchange leaves an empty list for them,
    // and the loop goes on until both stay empty.
    while (!m_doomedObjects.empty() || !m_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(m_doomedComponents, {})) {
            if (component)
                DestroyNow(*component);
        }
        for (const Ref<Object>& object : std::exchange(m_doomedObjects, {})) {
            if (object)
                DestroyNow(*object);
        }
    }
}

void World::DestroyNow(Object& object) {
    object.SetActive(false);
    std::vector<Object*> subtree;
    object.ForEachBelow([&](Object& each) { subtree.push_back(&each); });
    for (const Object* each : subtree) {
        // Indexed with a fresh size, since OnDestroy may add a component to the object.
        for (std::size_t i = 0; i < each->m_components.size(); ++i) {
            if (Component& component = *each->m_components[i]; std::exchange(component.m_created, false))
                Guard([&] { component.OnDestroy(); });
        }
    }

    // All handles die together, so that no destructor reaches something half destroyed.
    object.ForEachBelow([](Object& each) {
        each.Expire();
        for (const auto& component : each.m_components)
            component->Expire();
    });
    // The parent is fetched while the object still stands, and is told after the removal so that
    // its hook sees the remaining children.
    Object& parent = *object.m_parent;
    object.Detach();
    parent.Notify(&Component::OnChildrenChanged);
}

void World::DestroyNow(Component& component) {
    if (std::exchange(component.m_created, false))
        Guard([&] { component.OnDestroy(); });
    component.Expire();
    auto& siblings = component.Self().m_components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Ownership is moved out first, so the list is already whole again when the component's
    // destructor runs at the end of the function.
    const std::unique_ptr<Component> removed = std::move(*place);
    siblings.erase(place);
}

void World::LoadScene(const std::string& name) {
    // Loaded before anything is destroyed: a missing or broken scene throws while the present one
    // is still whole.
    Object& scene = LoadTemplate("Scenes/" + name);
    for (const Ref<Object>& root : m_sceneAnchor.Children()) {
        if (!root->m_keptAcrossScenes)
            root->Destroy();
    }
    DestroyDoomed();

    SceneName = name;
    // One Cloner takes all roots and finishes once, so no creation hook runs before the last root
    // has been copied.
    Cloner cloner;
    for (const auto& root : scene.m_children)
        cloner.Clone(*root, m_sceneAnchor);
    cloner.Finish();

    // A scene is loaded seldom enough that its template is not worth the memory.
    scene.Destroy();
    OnSceneLoaded();
}

std::vector<Ref<Component>> World::LiveComponents() {
    std::vector<Ref<Component>> components = m_sceneAnchor.GetAllBelow<Component>();
    std::erase_if(components, [](const auto& each) { return !each->m_live; });
    return components;
}

void World::SendAppPause(bool paused) {
    for (const Ref<Component>& component : LiveComponents())
        Guard([&] { component->OnAppPause(paused); });
}

void World::SendAppQuit() {
    for (const Ref<Component>& component : LiveComponents())
        Guard([&] { component->OnAppQuit(); });
}

void World::Clear() {
    // A dying object may call up a singleton that has already gone, and so make it again.
    constexpr int kRounds = 4;
    // The limit ends the loop even if objects keep making each other anew.
    for (int round = 0; round < kRounds && m_sceneAnchor.ChildCount() > 0; ++round) {
        m_sceneAnchor.DestroyChildren();
        DestroyDoomed();
    }
    m_templateAnchor.DestroyChildren();
    DestroyDoomed();
    SceneName.clear();
    NextScene.reset();
}

}  // namespace Engine
