/*
 * Converts event values to text or JSON and builds the property maps shared by the analytics
 * helpers. Both conversions visit the variant and treat std::monostate as absent: ToText gives an
 * empty string, while ToJson leaves the key out. The EventShape functions only build and return
 * maps; sending is left to the caller.
 */
#include "Services/Analytics/EventMap.h"

#include "Data/SongDataManager.h"
#include "Engine/Core/Json.h"

namespace {

template <class T>
constexpr bool kIsAbsent = std::same_as<T, std::monostate>;

}  // namespace

std::string ToText(const EventValue& value) {
    const auto write = []<class T>(const T& held) -> std::string {
        if constexpr (kIsAbsent<T>)
            return {};
        else
            return fmt::format("{}", held);
    };
    return std::visit(write, value);
}

Engine::Json ToJson(const EventMap& map) {
    Engine::Json json = Engine::Json::Object();
    for (const auto& entry : map) {
        const auto add = [&]<class T>(const T& held) {
            if constexpr (!kIsAbsent<T>)
                json.Set(entry.first, held);
        };
        std::visit(add, entry.second);
    }
    return json;
}

namespace EventShape {

EventMap PageShow(const std::string& page, EventMap properties, int songId) {
    // Song details are added only when the caller brought no properties and the id is not 0. An id
    // that is not found still gives song_id, without song_name.
    if (properties.empty() && songId != 0) {
        properties["song_id"] = songId;
        if (const SongData* song = SongDataManager::Instance().GetItem(songId))
            properties["song_name"] = song->Name;
    }
    // Added after the emptiness test, which it would otherwise defeat; a "page" set by the caller
    // is kept.
    properties.emplace("page", page);
    return properties;
}

EventMap ButtonClick(const std::string& buttonId, const std::string& page, int songId) {
    EventMap properties{{"button_id", buttonId}, {"page", page}};
    // An id of 0 stands for no song, so the key is left out.
    if (songId != 0)
        properties["song_id"] = songId;
    return properties;
}

EventMap AdsClick(const std::string& page, int situation, int adsType, int adsId, int actorId) {
    return {{"page", page},
            {"event_situation", situation},
            {"ads_type", adsType},
            {"ads_id", adsId},
            {"actor_id", actorId}};
}

}  // namespace EventShape
