/*
 * Looks an event's name up in a table built at compile time from the spelling of the enumerators.
 */
#include "Services/Analytics/EventNames.h"

#include "Engine/Core/Names.h"

std::string_view EventName(Event_Type type) {
    // There are more of these than `Engine::EnumName` reaches.
    constexpr int kCount = static_cast<int>(Event_Type::btn_bonusweapon_close) + 1;
    // Index i holds the name of value i, so the enumerators must run on without gaps.
    static constexpr auto kNames = []<int... Values>(std::integer_sequence<int, Values...>) {
        return std::array{Engine::Detail::ValueName<static_cast<Event_Type>(Values)>()...};
    }(std::make_integer_sequence<int, kCount>{});
    return kNames.at(static_cast<std::size_t>(type));
}
