#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Which pose an object keeps when it moves to another parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search goes into inactive objects.
enum class Search { ActiveOnly, All };

/// A node of the scene tree: a name, a tag, a transform and components. Its parent owns it.
class Object final : public Tracked {
public:
    /// A new, empty, active object; without a parent it is a root of the scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);
    /// Objects alive now, templates aside.
    static int LiveCount();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    /// Takes effect at the frame's end, for the whole subtree; until then handles to it stay good.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    /// True from `Destroy` on this object or an ancestor.
    bool IsBeingDestroyed() const;
    /// Spares a root object when another scene loads.
    void KeepAcrossScenes() { m_keptAcrossScenes = true; }

    /// Never reused, so it can key a map that outlives the object.
    std::uint64_t Id() const { return m_id; }
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string_view tag) { m_tag = tag; }
    /// From 0 to 31; a camera's mask has one bit for each.
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    /// "Root/Child/Name", for messages.
    std::string Path() const;

    /// Its own flag, whatever its ancestors say.
    bool IsActive() const { return m_active; }
    bool IsActiveInScene() const { return m_activeInScene; }
    void SetActive(bool active);

    // The tree

    Ref<Object> Parent() const;
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    /// True of the object itself too.
    bool IsInside(const Object& ancestor) const;

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Throws when there is no such child.
    Object& Child(int index) const;
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Follows "Child/Grandchild" by exact names, through inactive objects too; none when a step is missing.
    Ref<Object> Find(std::string_view path) const;
    /// The same, but throws when a step is missing.
    Object& Require(std::string_view path) const;
    /// The first object of that name, ignoring case: itself, then depth first.
    Ref<Object> FindBelow(std::string_view name, Search search = Search::All);

    /// Visits itself and its descendants, parents first. `visit` leaves the tree's shape alone.
    template <class Visit>
    void ForEachBelow(Visit&& visit, Search search = Search::All);

    // Components. `T` may be a base class.

    template <class T>
    T& Add();
    template <class T>
    Ref<T> Get() const;
    /// Throws when there is none.
    template <class T>
    T& Require() const;
    template <class T>
    T& GetOrAdd();
    /// On itself or its nearest ancestor.
    template <class T>
    Ref<T> GetAbove() const;
    /// On itself or a descendant, depth first.
    template <class T>
    Ref<T> GetBelow(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<Ref<T>> GetAllBelow(Search search = Search::ActiveOnly);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // The pose within the parent

    const Vec3& LocalPosition() const { return m_position; }
    void SetLocalPosition(Vec3 position);
    void SetLocalX(float x) { SetLocalPosition({x, m_position.y, m_position.z}); }
    void SetLocalY(float y) { SetLocalPosition({m_position.x, y, m_position.z}); }
    void SetLocalZ(float z) { SetLocalPosition({m_position.x, m_position.y, z}); }
    const Quat& LocalRotation() const { return m_rotation; }
    void SetLocalRotation(Quat rotation);
    /// In [0, 360). Angles that were set read back as they were set, not as another triple of the same rotation.
    Vec3 LocalEuler() const;
    void SetLocalEuler(Vec3 degrees);
    const Vec3& LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// For the UI's layout: `SetLocalPosition` without the `OnMoved` hook.
    void PlaceByLayout(Vec3 position);

    // The pose in the world

    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    const Quat& Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Euler() const;
    void SetEuler(Vec3 degrees);
    /// The product of the scales above it, which is exact unless a rotation shears them.
    Vec3 WorldScale() const;
    const Mat4& WorldMatrix() const;
    /// Changes whenever the world pose may have, also through an ancestor.
    std::uint32_t PoseVersion() const;

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Moves along its own axes, ignoring scale.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(m_rotation * FromEuler(degrees)); }
    void RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees);
    void LookAt(Vec3 worldPoint, Vec3 up = kUp);

private:
    friend class World;
    friend class Cloner;
    friend class TreeBuilder;

    explicit Object(std::string name);

    /// A child whose hooks have not run; it stays out of the scene until `RefreshActivity`.
    Object& AddDormantChild(std::string name);
    Component& AddDormant(const ComponentType& type, bool enabled);
    Component& Add(const ComponentType& type);
    std::unique_ptr<Object> Detach();
    /// Runs `OnLoaded` through finished dormant trees, then lets them into the scene together.
    static void Wake(const std::vector<Object*>& roots);
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& affected);
    void Notify(void (Component::*hook)());
    void InvalidatePose();
    void RefreshPose() const;
    [[noreturn]] void ThrowMissing(std::string_view what) const;

    template <class T>
    T* Own() const;

    std::uint64_t m_id;
    std::string m_name;
    std::string m_tag;
    int m_layer = 0;
    Object* m_parent = nullptr;  // a root's is one of the world's hidden anchors
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec3 m_position;
    Quat m_rotation;
    Vec3 m_scale{1};
    std::optional<Vec3> m_eulerAsSet;
    mutable Mat4 m_worldMatrix;
    mutable Quat m_worldRotation;
    mutable Vec3 m_worldScale{1};
    mutable std::uint32_t m_poseVersion = 0;
    mutable bool m_poseStale = true;  // if so, every descendant's is stale too

    bool m_active = true;
    bool m_activeInScene = false;
    bool m_doomed = false;
    bool m_keptAcrossScenes = false;
};

template <class Visit>
void Object::ForEachBelow(Visit&& visit, Search search) {
    visit(*this);
    for (const auto& child : m_children) {
        if (search == Search::All || child->m_active)
            child->ForEachBelow(visit, search);
    }
}

template <class T>
T* Object::Own() const {
    for (const auto& component : m_components) {
        if (T* match = dynamic_cast<T*>(component.get()); match && !component->IsBeingDestroyed())
            return match;
    }
    return nullptr;
}

template <class T>
T& Object::Add() {
    return static_cast<T&>(Add(ComponentType::Of<T>()));
}

template <class T>
Ref<T> Object::Get() const {
    return Own<T>();
}

template <class T>
T& Object::Require() const {
    T* component = Own<T>();
    if (!component)
        ThrowMissing(TypeName<T>());
    return *component;
}

template <class T>
T& Object::GetOrAdd() {
    T* component = Own<T>();
    return component ? *component : Add<T>();
}

template <class T>
Ref<T> Object::GetAbove() const {
    for (const Object* object = this; object; object = object->m_parent) {
        if (T* component = object->Own<T>())
            return component;
    }
    return nullptr;
}

template <class T>
Ref<T> Object::GetBelow(Search search) const {
    if (T* component = Own<T>())
        return component;
    for (const auto& child : m_children) {
        if (search == Search::ActiveOnly && !child->m_active)
            continue;
        if (Ref<T> component = child->template GetBelow<T>(search))
            return component;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> Object::GetAllBelow(Search search) {
    std::vector<Ref<T>> found;
    ForEachBelow(
        [&](Object& object) {
            for (const auto& component : object.m_components) {
                if (T* match = dynamic_cast<T*>(component.get()); match && !component->IsBeingDestroyed())
                    found.emplace_back(match);
            }
        },
        search);
    return found;
}

}  // namespace Engine
