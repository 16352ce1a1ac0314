#pragma once

#include "Engine/Core/Names.h"

#include <concepts>
#include <cstddef>
#include <memory>

namespace Engine {

/// The base of whatever a `Ref` can point at or a callback can belong to: objects, components, windows, managers.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}  // a copy is another thing, with a life of its own
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() = default;

protected:
    /// Ends this life ahead of the destructor: from now on its handles test false and its callbacks are skipped.
    void Expire() { m_life.reset(); }

private:
    template <class>
    friend class Ref;
    friend class Owner;

    std::shared_ptr<const void> m_life = std::make_shared<char>();
};

[[noreturn]] void ThrowAbsent(std::string_view typeName);

/// A checked handle. It tests false once its target is destroyed, and using it then throws instead of crashing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : m_target(target) {
        if (target)
            m_life = static_cast<const Tracked*>(target)->m_life;
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : m_target(other.Get()), m_life(other.m_life) {}

    /// The target, or null. Good until the frame's end at most: never store it.
    T* Get() const { return m_life.expired() ? nullptr : m_target; }
    explicit operator bool() const { return !m_life.expired(); }

    T& operator*() const {
        if (m_life.expired()) [[unlikely]]
            ThrowAbsent(TypeName<T>());
        return *m_target;
    }
    T* operator->() const { return &**this; }

    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    T* m_target = nullptr;
    std::weak_ptr<const void> m_life;
};

/// Whom a callback, routine, tween or timer belongs to. It ends silently when its owner is destroyed.
class Owner {
public:
    Owner(const Tracked& owner) : m_life(owner.m_life) {}
    Owner(const Tracked* owner) {
        if (owner)
            m_life = owner->m_life;
    }
    template <class T>
    Owner(const Ref<T>& owner) : Owner(owner.Get()) {}

    /// The owner that never ends, for callbacks that capture nothing shorter-lived than the program.
    static Owner App();

    bool IsAlive() const { return !m_life.expired(); }

    friend bool operator==(const Owner& a, const Owner& b) {
        return !a.m_life.owner_before(b.m_life) && !b.m_life.owner_before(a.m_life);
    }

private:
    std::weak_ptr<const void> m_life;
};

}  // namespace Engine
