#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Scene/Object.h"

#include <map>
#include <optional>

namespace Engine {

/// Owns every object and runs their life cycle. It is for the engine alone; the game uses `Scene`.
class World {
public:
    static World& Instance();

    /// The hidden parents of the scene's roots and of the templates.
    Object& SceneAnchor() { return m_sceneAnchor; }
    Object& TemplateAnchor() { return m_templateAnchor; }

    /// Runs the hooks that bring a component in line with its own flag and its object's activity.
    void Refresh(Component& component);
    void Doom(Object& object) { m_doomedObjects.emplace_back(object); }
    void Doom(Component& component) { m_doomedComponents.emplace_back(component); }

    // The frame, in order.
    void RunPhysicsStep() { Run(Component::PhysicsStep, &Component::OnPhysicsStep); }
    void RunUpdates() { Run(Component::Update, &Component::OnUpdate); }
    void RunLateUpdates() { Run(Component::LateUpdate, &Component::OnLateUpdate); }
    void EndFrame();

    void SendAppPause(bool paused);
    void SendAppQuit();
    /// Destroys everything, kept objects and templates too.
    void Clear();

    std::string SceneName;
    std::optional<std::string> NextScene;
    Signal<> OnSceneLoaded;
    std::map<std::string, Ref<Object>, std::less<>> Templates;  // by lower-case path

private:
    World();

    void SetLive(Component& component, bool live);
    void JoinPhases(Component& component);
    void LeavePhases(Component& component);
    void RunFirstFrames();
    void Run(Component::Phase phase, void (Component::*hook)());
    void CloseGaps(Component::Phase phase);
    void DestroyDoomed();
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);
    void LoadScene(const std::string& name);
    std::vector<Ref<Component>> LiveComponents();

    Object m_sceneAnchor{"Scene"};
    Object m_templateAnchor{"Templates"};
    std::vector<Component*> m_phases[Component::PhaseCount];  // null where one has left
    std::vector<Ref<Component>> m_awaitingFirstFrame;
    std::vector<Ref<Object>> m_doomedObjects;
    std::vector<Ref<Component>> m_doomedComponents;
};

}  // namespace Engine
