/*
 * Grows, moves, searches and switches the scene tree. New objects and components start dormant,
 * and `Wake` or `Add` brings them to life. A change of activity first sets flags down the subtree
 * and then has `World` refresh the components it touched. Roots hang under hidden anchors, which
 * is why an ordinary object's `m_parent` is used here without a null check.
 */
#include "Engine/Scene/Object.h"

#include "Engine/Scene/World.h"

namespace Engine {
namespace {

std::uint64_t g_lastId = 0;

Object& OrSceneRoot(const Ref<Object>& parent) {
    return parent ? *parent : World::Instance().SceneAnchor();
}

// With a zero divisor no local scale can give the wanted world scale, so the world value itself is
// kept.
float DivideOrKeep(float value, float divisor) {
    return divisor == 0 ? value : value / divisor;
}

}  // namespace

Object::Object(std::string name) : m_id(++g_lastId), m_name(std::move(name)) {}

Object::~Object() = default;

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    Object& object = OrSceneRoot(parent).AddDormantChild(std::move(name));
    object.m_layer = object.m_parent->m_layer;
    Wake({&object});
    return object;
}

int Object::LiveCount() {
    // The walk visits the anchor too: with three objects below it, -1 plus four visits gives 3.
    int count = -1;  // the anchor
    World::Instance().SceneAnchor().ForEachBelow([&](Object&) { ++count; });
    return count;
}

void Object::Destroy() {
    if (!std::exchange(m_doomed, true))
        World::Instance().Doom(*this);
}

void Object::DestroyAfter(float seconds) {
    Delay(this, seconds, [this] { Destroy(); });
}

void Object::DestroyChildren() {
    for (const auto& child : m_children)
        child->Destroy();
}

bool Object::IsBeingDestroyed() const {
    return m_doomed || (m_parent && m_parent->IsBeingDestroyed());
}

std::string Object::Path() const {
    return Parent() ? m_parent->Path() + "/" + m_name : m_name;
}

void Object::ThrowMissing(std::string_view what) const {
    throw Failure("'{}' has no {}", Path(), what);
}

// Activity

void Object::SetActive(bool active) {
    if (std::exchange(m_active, active) == active)
        return;
    RefreshActivity();
    m_parent->Notify(&Component::OnChildrenChanged);
}

void Object::RefreshActivity() {
    std::vector<Component*> affected;
    MarkActivity(affected);
    for (Component* component : affected)
        World::Instance().Refresh(*component);
}

/// The whole subtree's flags are right before the first hook runs.
void Object::MarkActivity(std::vector<Component*>& affected) {
    const bool activeInScene = m_active && m_parent->m_activeInScene;
    // Where the state stays the same, nothing below can change either, so the walk ends. A child
    // with its own flag off therefore keeps its subtree out when the parent is activated.
    if (std::exchange(m_activeInScene, activeInScene) == activeInScene)
        return;
    for (const auto& component : m_components)
        affected.push_back(component.get());
    for (const auto& child : m_children)
        child->MarkActivity(affected);
}

// Components are listed before each round of hooks, so one that a hook adds is not visited in that
// round; `Add` has already run its `OnLoaded`. The second list is built afresh and picks up
// newcomers on objects that now become active.
void Object::Wake(const std::vector<Object*>& roots) {
    std::vector<Component*> components;
    for (Object* root : roots) {
        root->ForEachBelow([&](Object& each) {
            for (const auto& component : each.m_components)
                components.push_back(component.get());
        });
    }
    for (Component* component : components)
        Guard([&] { component->OnLoaded(); });

    components.clear();
    for (Object* root : roots)
        root->MarkActivity(components);
    for (Component* component : components)
        World::Instance().Refresh(*component);
    for (Object* root : roots)
        root->m_parent->Notify(&Component::OnChildrenChanged);
}

void Object::Notify(void (Component::*hook)()) {
    // Goes by index and rereads the size, since a hook may add a component and so move the
    // vector's storage, which would break an iterator.
    for (std::size_t i = 0; i < m_components.size(); ++i)
        Guard([&] { (*m_components[i].*hook)(); });
}

// The tree

Ref<Object> Object::Parent() const {
    return m_parent && m_parent->m_parent ? m_parent : nullptr;
}

Object& Object::AddDormantChild(std::string name) {
    Object& child = *m_children.emplace_back(new Object(std::move(name)));
    child.m_parent = this;
    return child;
}

// The caller must put the returned pointer into a child list, or the object is deleted with it.
// `m_parent` still names the old parent.
std::unique_ptr<Object> Object::Detach() {
    const auto place = m_parent->m_children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    m_parent->m_children.erase(place);
    return self;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    Object& from = *m_parent;
    Object& to = OrSceneRoot(parent);
    if (&to == &from)
        return;
    if (to.IsInside(*this))
        throw Failure("'{}' cannot be put inside itself", Path());

    // Worked out before the move, while this object's world pose still comes from the old parent.
    // A world scale of 6 under a new parent scaled by 2 becomes a local 3.
    if (keep == Keep::WorldPose) {
        const Vec3 scale = WorldScale();
        const Vec3 parentScale = to.WorldScale();
        m_position = to.ToLocal(Position());
        for (int axis = 0; axis < 3; ++axis)
            m_scale[axis] = DivideOrKeep(scale[axis], parentScale[axis]);
        // Under an equal parent rotation the local one stays right, and skipping
        // `SetLocalRotation` keeps the angles in `m_eulerAsSet`, which it would clear.
        if (to.Rotation() != from.Rotation())
            SetLocalRotation(glm::inverse(to.Rotation()) * Rotation());
    }
    to.m_children.push_back(Detach());
    m_parent = &to;
    InvalidatePose();

    Notify(&Component::OnParentChanged);
    if (keep == Keep::WorldPose)
        Notify(&Component::OnMoved);
    RefreshActivity();
    from.Notify(&Component::OnChildrenChanged);
    to.Notify(&Component::OnChildrenChanged);
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        ThrowMissing(fmt::format("child {}", index));
    return *m_children[index];
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children)
        children.emplace_back(child.get());
    return children;
}

int Object::SiblingIndex() const {
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    index = std::clamp(index, 0, m_parent->ChildCount() - 1);
    if (index == SiblingIndex())
        return;
    // `index` is the place after the move: in A, B, C, sending A to 2 detaches it, leaving B, C,
    // and inserts it at the end.
    std::unique_ptr<Object> self = Detach();
    m_parent->m_children.insert(m_parent->m_children.begin() + index, std::move(self));
    m_parent->Notify(&Component::OnChildrenChanged);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(m_parent->ChildCount() - 1);
}

Ref<Object> Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : m_children) {
        if (child->m_name != path.substr(0, slash))
            continue;
        // Siblings may share a name, so a failed branch does not end the search: for "A/B" with
        // two children A, of which only the second has a B, the first gives none and the loop goes
        // on to the second.
        if (Ref<Object> found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

Object& Object::Require(std::string_view path) const {
    const Ref<Object> found = Find(path);
    if (!found)
        ThrowMissing(fmt::format("'{}'", path));
    return *found;
}

// `ActiveOnly` tests the children it enters, by their own flag, and not the object the search
// starts from.
Ref<Object> Object::FindBelow(std::string_view name, Search search) {
    if (EqualsIgnoreCase(m_name, name))
        return this;
    for (const auto& child : m_children) {
        if (search == Search::ActiveOnly && !child->m_active)
            continue;
        if (Ref<Object> found = child->FindBelow(name, search))
            return found;
    }
    return nullptr;
}

// Components

Component& Object::AddDormant(const ComponentType& type, bool enabled) {
    // The links are set after construction, so a component's constructor cannot use `Self` or
    // `Type`.
    Component& component = *m_components.emplace_back(type.Create());
    component.m_object = this;
    component.m_type = &type;
    component.m_enabled = enabled;
    return component;
}

Component& Object::Add(const ComponentType& type) {
    Component& component = AddDormant(type, true);
    Guard([&] { component.OnLoaded(); });
    World::Instance().Refresh(component);
    return component;
}

}  // namespace Engine
