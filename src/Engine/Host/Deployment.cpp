/*
 * Serves the deployment settings from one map, which is filled from the "Deployment" data on first
 * use and kept until the overrides are forgotten. Reads and overrides go through the same lookup,
 * which throws on an unknown key, so an override can change a setting but not add one.
 */
#include "Engine/Host/Deployment.h"

#include "Engine/Core/Data.h"
#include "Engine/Core/Strings.h"

#include <map>
#include <optional>

namespace Engine {
namespace {

using Entries = std::map<std::string, std::string, std::less<>>;

Entries Load() {
    const Data file = Data::Load("Deployment");
    Entries entries;
    for (const auto& [key, value] : file.Entries())
        entries[key] = value.Text();
    return entries;
}

/// Read on first use, so that a program may mount its package first.
std::optional<Entries> g_entries;

Entries& TheEntries() {
    if (!g_entries)
        g_entries = Load();
    return *g_entries;
}

std::string& Entry(std::string_view key) {
    Entries& entries = TheEntries();
    const auto found = entries.find(key);
    if (found == entries.end())
        throw Failure("there is no deployment setting '{}'", key);
    return found->second;
}

double ToNumber(std::string_view key, std::string_view text) {
    if (const auto number = Parse<double>(text))
        return *number;
    throw Failure("the deployment setting '{}' takes a number, not '{}'", key, text);
}

}  // namespace

const std::string& Deployment::Text(std::string_view key) {
    return Entry(key);
}

double Deployment::Number(std::string_view key) {
    return ToNumber(key, Entry(key));
}

int Deployment::Int(std::string_view key) {
    if (const auto number = Parse<int>(Entry(key)))
        return *number;
    throw Failure("the deployment setting '{}' takes a whole number, not '{}'", key, Entry(key));
}

// The present entry decides what is accepted: over "1", the value "yes" throws, and does so before
// the assignment, so the old entry stands.
void Deployment::Override(std::string_view key, std::string_view value) {
    std::string& entry = Entry(key);
    if (Parse<double>(entry))
        ToNumber(key, value);
    entry = value;
}

// Destroys the strings that `Text` returned by reference, so none of those references may be used
// after this.
void Deployment::ForgetOverrides() {
    g_entries.reset();
}

}  // namespace Engine
