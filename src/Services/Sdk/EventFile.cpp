/*
 * Turns an event into one line of JSON with its name, local time and properties, and appends it to
 * the file of the SDK that sent it.
 */
#include "Services/Sdk/EventFile.h"

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Json.h"
#include "Engine/Host/Device.h"

namespace EventFile {
namespace {

// 1 << 20 is 1,048,576 bytes, or one mebibyte for a file.
constexpr std::uintmax_t kMaxBytes = 1 << 20;

}  // namespace

std::filesystem::path Folder() {
    return Engine::Device::DataFolder() / "analytics";
}

void Append(std::string_view sdk, std::string_view event, const EventMap& properties) {
    const Engine::Json line = Engine::Json::Object{
        {"event", event},
        {"time", Engine::DateTime::Now().Format("%Y-%m-%d %H:%M:%S")},
        {"properties", ToJson(properties)},
    };
    Engine::Files::AppendBounded(Folder() / (std::string(sdk) + ".jsonl"), line.Dump() + "\n", kMaxBytes);
}

}  // namespace EventFile
