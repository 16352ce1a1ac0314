/*
 * Wraps one stored value so that reads pass through an optional `Read` hook and writes are
 * followed by an optional `Written` hook. The operators all end in `Get` and `Set`, so neither
 * hook can be bypassed by using one of them.
 */
#pragma once

#include "Engine/Storage/Stored.h"

/// A settings-store entry that is used like `Stored<T>`, and has a rule for reading it or a consequence of writing it.
template <class T>
class StoredProperty {
public:
    struct Hooks {
        T (*Read)(T stored) = nullptr;
        void (*Written)(T value) = nullptr;
    };

    StoredProperty(std::string key, T fallback, Hooks hooks)
        : m_stored(std::move(key), std::move(fallback)), m_hooks(hooks) {}
    // `auto copy = property` does not compile; name `T` or call `Get()` to take the value.
    StoredProperty(const StoredProperty&) = delete;

    T Get() const { return m_hooks.Read ? m_hooks.Read(m_stored.Get()) : m_stored.Get(); }
    void Set(const T& value) {
        // Stored before the hook runs, so a hook that reads the property sees the new value.
        m_stored.Set(value);
        if (m_hooks.Written) {
            m_hooks.Written(value);
        }
    }
    const std::string& Key() const { return m_stored.Key(); }

    operator T() const { return Get(); }
    bool operator==(std::string_view text) const
        requires std::same_as<T, std::string>
    {
        return Get() == text;
    }

    StoredProperty& operator=(const T& value) {
        Set(value);
        return *this;
    }
    // Starts from what `Read` returns, not from the raw entry: if `Read` caps at 10 and 12 is
    // stored, adding 1 stores 11.
    StoredProperty& operator+=(const T& amount) { return *this = Get() + amount; }
    StoredProperty& operator-=(const T& amount) { return *this = Get() - amount; }
    StoredProperty& operator++() { return *this += 1; }

private:
    Engine::Stored<T> m_stored;
    Hooks m_hooks;
};
