/*
 * Prepares a crash folder on the first frame and appends errors, asserts and exceptions to text
 * files in it.
 */
#include "Services/Platform/ExceptionHandler.h"

#include "Engine/Core/DateTime.h"
#include "Engine/Host/Device.h"
#include "Framework/Core/GameLog.h"

#include <fstream>

REGISTER_COMPONENT(ExceptionHandler);

void ExceptionHandler::OnFirstFrame() {
    m_logPath = Engine::Device::DataFolder() / "Crashlog";
    GameLog::Debug(m_logPath.string());
    // The overload with an error code does not throw; without the folder, the later writes simply
    // fail to open a file.
    std::error_code thenNothingIsWritten;
    std::filesystem::create_directories(m_logPath, thenNothingIsWritten);
    Self().KeepAcrossScenes();
}

void ExceptionHandler::Handler(std::string_view logString, std::string_view stackTrace, LogType type) const {
    // The path is empty until the first frame has run, and nothing is written before that.
    if (type == LogType::Warning || type == LogType::Log || m_logPath.empty())
        return;
    const auto now = Engine::DateTime::Now();
    // Appending lets errors of the same second share a file, and binary mode keeps each "\r\n" as
    // it is.
    std::ofstream(m_logPath / now.Format("%Y_%m_%d-%H_%M_%S.txt"), std::ios::app | std::ios::binary)
        << fmt::format("[time]:{}\r\n[type]:{}\r\n[exception message]:{}\r\n[stack trace]:{}\r\n", now.ToString(),
                       Engine::EnumName(type), logString, stackTrace);
}
