#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Engine {
class Json;
}

/// A property of an analytics event. One that is absent is left out of the event.
using EventValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;
/// `{{"song_id", 7}, {"song_name", name}}`. An empty map stands for no map.
using EventMap = std::map<std::string, EventValue>;

std::string ToText(const EventValue& value);
Engine::Json ToJson(const EventMap& map);

/// The event shapes that both analytics front ends send.
namespace EventShape {

/// The caller's properties and "page"; without any, "page" and the song, if one is given.
EventMap PageShow(const std::string& page, EventMap properties, int songId);
EventMap ButtonClick(const std::string& buttonId, const std::string& page, int songId);
EventMap AdsClick(const std::string& page, int situation, int adsType, int adsId, int actorId);

}  // namespace EventShape
