#pragma once

#include "Framework/Framework.h"

/// Writes error messages into the folder "Crashlog", a file for each second. Nothing feeds it the log by itself.
class ExceptionHandler : public Engine::Component {
public:
    enum class LogType { Error, Assert, Warning, Log, Exception };

    /// Writes nothing for warnings and plain messages, or when the folder has gone.
    void Handler(std::string_view logString, std::string_view stackTrace, LogType type) const;

private:
    void OnFirstFrame() override;

    std::filesystem::path m_logPath;
};
