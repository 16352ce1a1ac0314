/*
 * Runs one task's request from sending to answer. The constructor sends it, `Update` must be
 * called regularly to notice a stall, and `Conclude` reads the result once the request is done or
 * given up. A download goes through a handler that writes to disk; a plain read keeps its body in
 * the request.
 */
#include "Framework/Resources/DownTaskRunner.h"

#include "Framework/Core/GameLog.h"

namespace ZorvikFramework {
namespace {

constexpr int kRangeNotSatisfiable = 416;

}  // namespace

DownTaskRunner::DownTaskRunner(std::shared_ptr<DownTask> task, const std::string& cacheFolder)
    : task(std::move(task)), m_target(cacheFolder + "/" + this->task->path) {
    WebRequest();
}

void DownTaskRunner::WebRequest() {
    // The old request goes first, as it still points to the handler that is replaced below.
    m_request.reset();
    m_bytesSeen = 0;
    m_silence = 0;
    GameLog::Debug("下载：sendWebRequest:{}", task->url);
    if (!task->download) {
        m_request.emplace(task->url);
        return;
    }
    Engine::Log::Info("wwwww:{}", task->url);
    m_handler.emplace(m_target);
    // The new handler has measured the partial file afresh: with 300 bytes on disk, the request
    // asks for byte 300 onwards.
    m_request.emplace(task->url, &*m_handler, m_handler->LocalFileSize());
}

bool DownTaskRunner::Update(float deltaTime) {
    // `exchange` stores the new count and yields the previous one, so any difference means that
    // bytes came in since the last call.
    const bool hasNews = std::exchange(m_bytesSeen, m_request->ReceivedBytes()) != m_request->ReceivedBytes();
    m_silence = hasNews ? 0 : m_silence + deltaTime;
    if (m_silence <= kStallSeconds)
        return false;

    Abort();
    // The first sending counts too, so a silent server is asked three times. After the last, the
    // aborted request stays in place for `Conclude`.
    if (--m_attemptsLeft == 0)
        return true;
    WebRequest();
    return false;
}

ResAnswer DownTaskRunner::Conclude() {
    ResAnswer answer{task->url, std::nullopt, m_request->Body()};
    if (m_request->Failed())
        answer.Error = m_request->Error();
    else if (m_handler)
        answer.Error = m_handler->CompleteContent(task->check, answer.Body);

    if (answer.Error)
        GameLog::Error("Download Error {},url{}", *answer.Error, task->url);
    // The partial file is as long as the server's, or longer: the next request starts afresh.
    if (m_handler && m_request->Status() == kRangeNotSatisfiable)
        m_handler->CleanTemp();
    return answer;
}

}  // namespace ZorvikFramework
