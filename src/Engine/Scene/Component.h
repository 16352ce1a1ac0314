#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Collider;
class Component;
class Object;

/// How to make, load and clone one class of component.
struct ComponentType {
    std::string_view Name;
    std::unique_ptr<Component> (*Create)();
    void (*Read)(const Data& node, Component& to, const Links& links);
    void (*Copy)(const Component& from, Component& to, const Links& links);

    template <class T>
    static const ComponentType& Of();

    /// Makes the class known to templates; see `REGISTER_COMPONENT`.
    static bool Register(const ComponentType& type);
    static const ComponentType* Find(std::string_view name);
};

/// A behaviour or property of an object. Subclasses override the hooks they need, and list their editable fields in
/// `static void Describe(Fields<T>&)`, best defined in the .cpp beside `REGISTER_COMPONENT(T)`.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object this component sits on.
    Object& Self() const { return *m_object; }
    const ComponentType& Type() const { return *m_type; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled on an object that is active in the scene: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return m_live; }

    /// Removes this component, and not its object, at the frame's end. It gets no more updates.
    void Destroy();
    bool IsBeingDestroyed() const { return m_doomed; }

    /// Runs the routine up to its first wait. It ends when the object is deactivated, and does not start on an inactive
    /// one; `Launch` is for a routine that should go on regardless.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    // Sent by the physics to the components of both objects, once per pair.
    virtual void OnContactBegin(Collider& /*other*/) {}
    virtual void OnContactStay(Collider& /*other*/) {}
    virtual void OnContactEnd(Collider& /*other*/) {}

protected:
    /// Its fields are set, as are those of the whole tree it came with. This alone also runs on inactive objects and in
    /// templates, so it touches nothing outside that tree.
    virtual void OnLoaded() {}
    /// Once, inside `Instantiate` or `Add`, or else when the object first becomes active.
    virtual void OnCreate() {}
    /// On each activation, pooled reuse included.
    virtual void OnEnable() {}
    /// Once, later, before the first update.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// At the frame's end, if `OnCreate` ran. Handles to the doomed tree are still good.
    virtual void OnDestroy() {}

    // These three reach inactive objects too.
    virtual void OnParentChanged() {}
    /// A child was added, removed, moved among its siblings, activated or deactivated.
    virtual void OnChildrenChanged() {}
    /// Code outside the engine's layout set the local position.
    virtual void OnMoved() {}

    /// The app went to the background, or came back.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Object;
    friend class World;

    enum Phase { PhysicsStep, Update, LateUpdate, PhaseCount };

    // A component that does not override one of these is dropped from that phase after its first call.
    virtual void OnPhysicsStep() { m_skips[PhysicsStep] = true; }
    virtual void OnUpdate() { m_skips[Update] = true; }
    /// After routines, tweens and animation.
    virtual void OnLateUpdate() { m_skips[LateUpdate] = true; }

    Object* m_object = nullptr;
    const ComponentType* m_type = nullptr;
    std::vector<RoutineHandle> m_routines;
    int m_slots[PhaseCount] = {-1, -1, -1};  // its place in each phase's list
    bool m_skips[PhaseCount] = {};
    bool m_enabled = true;
    bool m_created = false;
    bool m_live = false;
    bool m_started = false;
    bool m_doomed = false;
};

template <class T>
const ComponentType& ComponentType::Of() {
    static constexpr ComponentType type{
        TypeName<T>(),
        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        [](const Data& node, Component& to, const Links& links) {
            Fields<T>::Of().Read(node, static_cast<T&>(to), links);
        },
        [](const Component& from, Component& to, const Links& links) {
            Fields<T>::Of().Copy(static_cast<const T&>(from), static_cast<T&>(to), links);
        },
    };
    return type;
}

}  // namespace Engine

/// Lets templates name a component class. Goes in its .cpp, inside its namespace.
#define REGISTER_COMPONENT(Class)                                                                                      \
    [[maybe_unused]] static const bool kRegistered##Class =                                                            \
        ::Engine::ComponentType::Register(::Engine::ComponentType::Of<Class>())
