#include "Services/Sdk/AttributionSdk.h"

#include "Engine/Core/Jobs.h"
#include "Services/Sdk/EventFile.h"

void AttributionSdk::Start(const EventMap& additionalData) {
    SendEvent("start", additionalData);
    // No campaign leads to a copy that was installed by hand.
    Engine::Jobs::Post(Engine::Owner::App(), [] { *s_result = {"Organic", "none", "none"}; });
}

void AttributionSdk::SendEvent(std::string_view name, const EventMap& values) {
    EventFile::Append("attribution", name, values);
}
