/*
 * Keeps a table of tunable values that starts from built-in defaults, is overlaid from the
 * settings store on creation, and again by a fetch. The variant held under each key fixes its
 * type, and `GetString` serves as the test for it. `OnFetched` saves the whole table, so a later
 * launch starts from the values fetched last.
 */
#include "Services/Analytics/RemoteData.h"

#include "Engine/Storage/Settings.h"
#include "Framework/Core/GameLog.h"

using Engine::Settings;

REGISTER_COMPONENT(RemoteData);

namespace {

// The enumerator's name is part of the stored key, so renaming one loses touch with the value
// saved under the old name.
std::string StoreKey(RemoteData::Key key) {
    return "Qolt_" + std::string(Engine::EnumName(key));
}

}  // namespace

void RemoteData::OnCreate() {
    Instance = this;
    InitRemoteConfig();
}

std::optional<std::string> RemoteData::GetString(Key key) const {
    const auto* text = std::get_if<std::string>(&m_values.at(key));
    return text ? std::optional(*text) : std::nullopt;
}

// A text gives 0, and so `GetFloat` gives 0 and `GetBool` false for it.
int RemoteData::GetInt(Key key) const {
    const int* number = std::get_if<int>(&m_values.at(key));
    return number ? *number : 0;
}

std::array<float, 2> RemoteData::GetFloatArray(Key key) const {
    const std::vector<std::string> parts = Engine::Split(GetString(key).value_or(""), '|');
    const auto first = Engine::Parse<int>(parts[0]);
    const auto second = parts.size() > 1 ? Engine::Parse<int>(parts[1]) : std::nullopt;
    // A lone "3" has no second part, and so gives two zeros rather than 3 and 0.
    if (!first || !second)
        return {};
    return {static_cast<float>(*first), static_cast<float>(*second)};
}

void RemoteData::InitRemoteConfig() {
    for (auto& [key, value] : m_values) {
        // The present value goes along as the fallback for a key that the store does not hold.
        if (const auto text = GetString(key))
            value = Settings::GetString(StoreKey(key), *text);
        else
            value = Settings::GetInt(StoreKey(key), GetInt(key));
    }
}

void RemoteData::LoadRemoteConfig() {
    GameLog::Debug("(RemoteData) Fetching");
    CloudSdk::FetchRemoteConfig({this, [this](const CloudSdk::RemoteConfig& config) { OnFetched(config); }});
}

void RemoteData::OnFetched(const CloudSdk::RemoteConfig& config) {
    GameLog::Debug("(RemoteData) Fetch ended: {}", Engine::EnumName(config.Status));
    for (const auto& [name, text] : config.Values) {
        const auto key = Engine::EnumFromName<Key>(name);
        if (!key) {
            GameLog::Error("(RemoteData)Invalid key: {}", name);
            continue;
        }
        // The old value picks the branch, so a key never changes its type. Text that is no integer
        // leaves a number as it was.
        if (GetString(*key))
            m_values[*key] = text;
        else
            m_values[*key] = Engine::Parse<int>(text).value_or(GetInt(*key));
        GameLog::Debug("(RemoteData) {} = {}", name, text);
    }
    Save();
    // Reached after a failed fetch too, so that whoever waits for `loaded` is not held up.
    EndLoad();
}

void RemoteData::Save() const {
    for (const auto& [key, value] : m_values) {
        if (const auto text = GetString(key))
            Settings::SetString(StoreKey(key), *text);
        else
            Settings::SetInt(StoreKey(key), GetInt(key));
    }
}
