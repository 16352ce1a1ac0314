/*
 * Writes a download to a partial file and turns it into the target once it is complete and
 * accepted. The constructor measures what is already there, the request asks for the rest,
 * `ReceiveHead` decides between appending and starting over, and `ReceiveData` writes each piece.
 * `CompleteContent` comes last, after the transfer has ended.
 */
#include "Framework/Resources/DownloadTaskHandler.h"

#include "Framework/Core/GameLog.h"
#include "Framework/Resources/FileUtility.h"

namespace ZorvikFramework {
namespace {

constexpr int kWholeFile = 200;
constexpr int kPartOfFile = 206;
constexpr double kMeterSeconds = 1;

}  // namespace

DownloadTaskHandler::DownloadTaskHandler(std::string target)
    : m_target(std::move(target)), m_partial(m_target + ".temp") {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(m_partial, missing);
    // Without a partial file `file_size` returns an error value and not a size, so 0 is used.
    m_localFileSize = m_currentFileSize = missing ? 0 : size;
}

float DownloadTaskHandler::GetProgress() const {
    return m_totalFileSize == 0 ? 0.0f : static_cast<float>(m_currentFileSize) / static_cast<float>(m_totalFileSize);
}

bool DownloadTaskHandler::ReceiveHead(const Engine::HttpHead& head) {
    // Appending is right only if the server starts exactly where the partial file ends. A status
    // of 200 brings the whole file, so the old bytes are thrown away.
    const bool resumes = head.Status == kPartOfFile && head.RangeStart == m_localFileSize;
    // Other answers are refused before the file is opened, so an error page never gets into the
    // partial file.
    if (!resumes && head.Status != kWholeFile)
        return false;

    m_currentFileSize = resumes ? m_localFileSize : 0;
    // The content length of a partial answer covers only the rest: 300 bytes held and 700 to come
    // make 1000. If the server tells no length, the total stays as it was, at first 0.
    if (resumes && head.WholeLength)
        m_totalFileSize = *head.WholeLength;
    else if (head.ContentLength)
        m_totalFileSize = m_currentFileSize + *head.ContentLength;
    GameLog::Debug("(ResmgrNative)Total File Size  {}  {} {}", m_totalFileSize, m_localFileSize,
                   head.ContentLength.value_or(0));

    std::error_code seenOnOpening;
    std::filesystem::create_directories(std::filesystem::path(m_partial).parent_path(), seenOnOpening);
    m_file.open(m_partial, std::ios::binary | (resumes ? std::ios::app : std::ios::trunc));
    m_meterTime = Engine::Time::Now();
    // Starts at the resumed size, or the bytes of an earlier attempt would count as speed.
    m_meterSize = m_currentFileSize;
    StartDownloadEvent();
    return m_file.good();
}

bool DownloadTaskHandler::ReceiveData(std::string_view data) {
    // Flushing each piece shows a write error at once and lets a later attempt count these bytes
    // in the file's size.
    if (!m_file.write(data.data(), std::ssize(data)).flush())
        return false;
    m_currentFileSize += data.size();

    if (const double elapsed = Engine::Time::Now() - m_meterTime; elapsed >= kMeterSeconds) {
        // 512000 bytes in 1.25 seconds give 409600 a second, which `Speed` reports as 400.
        m_bytesPerSecond = static_cast<float>((m_currentFileSize - m_meterSize) / elapsed);
        m_meterTime = Engine::Time::Now();
        m_meterSize = m_currentFileSize;
    }
    return true;
}

ResError DownloadTaskHandler::CompleteContent(const DownTask::Check& check, std::string& data) {
    m_file.close();
    m_bytesPerSecond = 0;
    // The partial file is kept here, so the next attempt can go on from it.
    if (m_currentFileSize < m_totalFileSize)
        return "The server sent only a part of the file";

    auto bytes = FileUtility::LoadFile(m_partial, true);
    if (!bytes)
        return "(DownTaskHandler) Download Failure " + m_partial;
    // Refused content is deleted, or the next attempt would append to bad bytes. Without a
    // `check`, anything but an empty file passes.
    if (const ResError error = bytes->empty() ? "下载size==0" : check ? check(*bytes) : ResError()) {
        CleanTemp();
        return error;
    }
    // Renaming comes last, so the target never holds a file that is unfinished or unjudged.
    if (!FileUtility::SafeRenameFile(m_partial, m_target))
        return "The file cannot be moved into the cache";
    data = std::move(*bytes);
    return std::nullopt;
}

void DownloadTaskHandler::CleanTemp() {
    m_file.close();
    FileUtility::SafeDeleteFile(m_partial);
}

}  // namespace ZorvikFramework
