/*
 * Carries each supported value type through the integer, float and string entries of Settings. Get
 * and Set leave the choice of format to overload resolution, which picks the Read or Write whose
 * parameter type is T. Since the template bodies live here, another T needs its own pair of
 * overloads and an instantiation at the end.
 */
#include "Engine/Storage/Stored.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Storage/Settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace Engine {
namespace {

int Read(const std::string& key, int fallback) {
    return Settings::GetInt(key, fallback);
}
// The integer 1 alone reads as true, so a stored 2 gives false.
bool Read(const std::string& key, bool fallback) {
    return Settings::GetInt(key, fallback) == 1;
}
float Read(const std::string& key, float fallback) {
    return Settings::GetFloat(key, fallback);
}
std::string Read(const std::string& key, const std::string& fallback) {
    return Settings::GetString(key, fallback);
}
// Text that does not parse as a date gives the fallback.
DateTime Read(const std::string& key, DateTime fallback) {
    return DateTime::Parse(Settings::GetString(key)).value_or(fallback);
}

// A missing key gives the fallback, but text that is no number gives 0 and a log entry.
double Read(const std::string& key, double fallback) {
    if (!Settings::Has(key))
        return fallback;
    std::string text = Settings::GetString(key);
    // Accepts a decimal comma: "0,5" is parsed as "0.5". The log entry below shows the replaced
    // text.
    std::ranges::replace(text, ',', '.');
    if (const auto number = Parse<double>(text))
        return *number;
    Log::Error("The setting {} holds no number: \"{}\"", key, text);
    return 0.0;
}

void Write(const std::string& key, int value) {
    Settings::SetInt(key, value);
}
void Write(const std::string& key, bool value) {
    Settings::SetInt(key, value ? 1 : 0);
}
void Write(const std::string& key, float value) {
    Settings::SetFloat(key, value);
}
void Write(const std::string& key, double value) {
    // fmt writes the shortest digits that read back as the same double, with a point in any
    // locale.
    Settings::SetString(key, fmt::to_string(value));
}
void Write(const std::string& key, const std::string& value) {
    Settings::SetString(key, value);
}
void Write(const std::string& key, DateTime value) {
    Settings::SetString(key, value.ToShortDateString());
}

}  // namespace

template <class T>
T Stored<T>::Get() const {
    return Read(m_key, m_fallback);
}
template <class T>
void Stored<T>::Set(const T& value) {
    Write(m_key, value);
}

#define ENGINE_STORED(T)                                                                                               \
    template T Stored<T>::Get() const;                                                                                 \
    template void Stored<T>::Set(const T&)

ENGINE_STORED(int);
ENGINE_STORED(bool);
ENGINE_STORED(float);
ENGINE_STORED(double);
ENGINE_STORED(std::string);
ENGINE_STORED(DateTime);

}  // namespace Engine
