#pragma once

#include <fmt/format.h>

#include <deque>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// What the engine and the game throw when they cannot go on. The frame loop logs it as a fault and carries on.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The size-bounded log in the data folder. Any thread may write to it.
namespace Log {

/// `Fault` is a bug in the game or its content, such as an escaped exception or a missing picture; it fails a
/// playtest. Trouble that comes from outside, such as a server that is down, is an `Error`.
enum class Level { Info, Warning, Error, Fault };

struct Line {
    Level Severity = Level::Info;
    std::string Text;
};

void Open(const std::filesystem::path& file, bool echoToTerminal);
void Write(Level level, std::string_view text);

int FaultCount();
/// Counts the faults again from none, and forgets the recent lines, as at a launch.
void Forget();
/// The last few hundred lines, oldest first.
std::deque<Line> Recent();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Fault, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Runs a callback so that an exception from it is logged as a fault and the caller goes on.
template <class Action>
void Guard(Action&& action) {
    try {
        action();
    } catch (const std::exception& exception) {
        Log::Write(Log::Level::Fault, exception.what());
    }
}

}  // namespace Engine
