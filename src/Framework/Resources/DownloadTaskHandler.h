#pragma once

#include "Engine/Net/HttpReceiver.h"
#include "Framework/Resources/DownTask.h"

#include <fstream>

namespace ZorvikFramework {

/// Streams a download into "<target>.temp", going on from where an earlier attempt stopped.
class DownloadTaskHandler : public Engine::HttpReceiver {
public:
    /// Raised when the answer's head has come.
    Signal<> StartDownloadEvent;

    explicit DownloadTaskHandler(std::string target);

    /// The bytes that the partial file held when the request began, and so the first one to ask for.
    std::uint64_t LocalFileSize() const { return m_localFileSize; }
    /// Of the whole file; 0 while unknown.
    std::uint64_t FileSize() const { return m_totalFileSize; }
    float GetProgress() const;
    /// Kilobytes a second, cut to two decimals.
    float Speed() const { return std::floor(m_bytesPerSecond / 1024 * 100) / 100; }

    /// After a transfer without error: checks the partial file, and renames it to the target.
    ResError CompleteContent(const DownTask::Check& check, std::string& data);
    /// Deletes the partial file.
    void CleanTemp();

private:
    bool ReceiveHead(const Engine::HttpHead& head) override;
    bool ReceiveData(std::string_view data) override;

    std::string m_target;
    std::string m_partial;
    std::ofstream m_file;
    std::uint64_t m_localFileSize = 0;
    std::uint64_t m_currentFileSize = 0;
    std::uint64_t m_totalFileSize = 0;

    double m_meterTime = 0;
    std::uint64_t m_meterSize = 0;
    float m_bytesPerSecond = 0;
};

}  // namespace ZorvikFramework
