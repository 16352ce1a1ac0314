/*
 * Stands between the game and the cloud services. Events go to a local file, while the remote
 * configuration is fetched over the network and turned into names and texts. The dependency check
 * and its repair both concern the folder that the event file lives in.
 */
#include "Services/Sdk/CloudSdk.h"

#include "Engine/Core/Encoding.h"
#include "Engine/Core/Json.h"
#include "Engine/Host/Deployment.h"
#include "Services/Platform/Fetch.h"
#include "Services/Sdk/EventFile.h"

namespace {

constexpr int kTooManyRequests = 429;

CloudSdk::RemoteConfig ReadConfig(const Engine::HttpRequest& request) {
    using enum CloudSdk::FetchStatus;
    const Engine::Json json = Engine::Json::Parse(request.Body()).value_or(nullptr);
    // The body decides first: a JSON object counts as success, and the status is looked at only
    // for other answers.
    CloudSdk::RemoteConfig config{json.IsObject()                        ? Success
                                  : request.Status() == kTooManyRequests ? Throttled
                                                                         : Failure};
    // Numbers become text as well; `RemoteData` parses them again by the type of its own value.
    for (const auto& [name, value] : json.Members())
        config.Values[name] = value.ToText();
    return config;
}

}  // namespace

bool CloudSdk::CheckDependencies() {
    std::error_code missing;
    return std::filesystem::is_directory(EventFile::Folder(), missing);
}

void CloudSdk::FixDependencies() {
    // The error is dropped here, so a caller learns whether the repair worked by calling
    // `CheckDependencies` again.
    std::error_code seenByTheNextCheck;
    std::filesystem::create_directories(EventFile::Folder(), seenByTheNextCheck);
}

void CloudSdk::LogEvent(std::string_view name, const EventMap& parameters) {
    EventFile::Append("cloud", name, parameters);
}

std::string CloudSdk::DownloadUrl(std::string_view path) {
    const std::string& base = Engine::Deployment::Text("CloudStorageBase");
    return base.empty() ? "" : base + "/" + Engine::Encoding::UrlPath(path);
}

void CloudSdk::FetchRemoteConfig(Callback<const RemoteConfig&> done) {
    Fetch(Owner::App(), Engine::Deployment::Text("RemoteConfigUrl"),
          [done](const Engine::HttpRequest& request) { done(ReadConfig(request)); });
}
