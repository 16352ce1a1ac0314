#pragma once

#include "Engine/Net/HttpRequest.h"
#include "Framework/Resources/DownloadTaskHandler.h"

namespace ZorvikFramework {

/// One running request, sent again whenever it stalls.
class DownTaskRunner {
public:
    const std::shared_ptr<DownTask> task;

    /// Sends the request at once.
    DownTaskRunner(std::shared_ptr<DownTask> task, const std::string& cacheFolder);

    bool IsDone() const { return m_request->IsDone(); }
    float Progress() const { return m_handler ? m_handler->GetProgress() : m_request->Progress(); }
    /// Watches for a stall; true when the request has been given up.
    bool Update(float deltaTime);
    /// Once done or given up: moves a sound download into the cache, and tells how it went.
    ResAnswer Conclude();
    void Abort() { m_request->Abort(); }

private:
    static constexpr float kStallSeconds = 5;  // since the last byte
    static constexpr int kAttempts = 3;

    void WebRequest();

    std::string m_target;
    std::optional<DownloadTaskHandler> m_handler;  // outlives the request that feeds it
    std::optional<Engine::HttpRequest> m_request;
    std::uint64_t m_bytesSeen = 0;
    float m_silence = 0;
    int m_attemptsLeft = kAttempts;
};

}  // namespace ZorvikFramework
