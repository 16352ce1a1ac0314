#pragma once

#include "Engine/Core/DateTime.h"

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

/// One entry of the settings store, used like a variable. It keeps no copy, so it is cheap to make on the spot:
/// `Stored<int>{"IsComplete" + id} = 1`.
///
/// T is int, float, std::string, bool (the integers 1 and 0), double (text that reads back exactly) or DateTime
/// (short-date text, so the time of day is dropped).
template <class T>
class Stored {
public:
    explicit Stored(std::string key, T fallback = {}) : m_key(std::move(key)), m_fallback(std::move(fallback)) {}
    Stored(const Stored&) = default;

    T Get() const;
    void Set(const T& value);
    const std::string& Key() const { return m_key; }

    operator T() const { return Get(); }
    bool operator==(std::string_view text) const
        requires std::same_as<T, std::string>
    {
        return Get() == text;
    }

    Stored& operator=(const T& value) {
        Set(value);
        return *this;
    }
    /// Copies the value, not the key.
    Stored& operator=(const Stored& other) { return *this = other.Get(); }
    Stored& operator+=(const T& amount) { return *this = Get() + amount; }
    Stored& operator-=(const T& amount) { return *this = Get() - amount; }
    Stored& operator++() { return *this += 1; }
    Stored& operator--() { return *this -= 1; }

private:
    std::string m_key;
    T m_fallback;
};

}  // namespace Engine
