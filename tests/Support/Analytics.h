#pragma once

#include "Engine/Core/Files.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Strings.h"

/// The events that one analytics SDK has written to a data folder, oldest first.
class Analytics {
public:
    Analytics(const std::filesystem::path& dataFolder, const std::string& sdk) {
        const std::string text = Engine::Files::Read(dataFolder / "analytics" / (sdk + ".jsonl")).value_or("");
        for (const std::string& line : Engine::Split(text, '\n')) {
            if (!line.empty())
                m_events.push_back(Engine::Json::Parse(line).value());
        }
    }

    /// The names of those that begin with one of the prefixes.
    std::vector<std::string> Names(std::initializer_list<std::string_view> prefixes = {""}) const {
        std::vector<std::string> names;
        for (const Engine::Json& event : m_events) {
            const std::string& name = event["event"].AsString();
            if (std::ranges::any_of(prefixes, [&](std::string_view prefix) { return name.starts_with(prefix); }))
                names.push_back(name);
        }
        return names;
    }

    /// One property, as JSON, of each event of that name that has it. Without a property: all of them.
    std::vector<std::string> Values(std::string_view name, std::string_view property = {}) const {
        std::vector<std::string> values;
        for (const Engine::Json& event : m_events) {
            const Engine::Json& properties = event["properties"];
            if (event["event"].AsString() == name && (property.empty() || properties.Has(property)))
                values.push_back((property.empty() ? properties : properties[property]).Dump());
        }
        return values;
    }

private:
    std::vector<Engine::Json> m_events;
};
