/*
 * Keeps one process-wide log behind a mutex. Each line goes into a short in-memory history, then
 * to the file once Open has named one, and to the terminal if echo is on.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Names.h"

#include <fmt/chrono.h>

#include <cstdio>
#include <mutex>

namespace Engine::Log {
namespace {

// Together with the one ".old" file, the log normally takes up to about 1 MiB.
constexpr std::uintmax_t kMaxFileBytes = 512 * 1024;
constexpr std::size_t kRecentLines = 300;

struct State {
    std::mutex Mutex;
    std::filesystem::path File;
    bool Echo = false;
    int Faults = 0;
    std::deque<Line> Recent;
};

State& TheLog() {
    static State& state = *new State;  // destructors of statics may still log
    return state;
}

}  // namespace

void Open(const std::filesystem::path& file, bool echoToTerminal) {
    State& log = TheLog();
    const std::lock_guard lock(log.Mutex);
    log.File = file;
    log.Echo = echoToTerminal;
}

void Write(Level level, std::string_view text) {
    State& log = TheLog();
    // Held to the end, so lines from different threads do not mix and the size check stays paired
    // with its append. Nothing called below may log, as the mutex is not recursive.
    const std::lock_guard lock(log.Mutex);
    if (level == Level::Fault)
        ++log.Faults;
    if (log.Recent.size() == kRecentLines)
        log.Recent.pop_front();
    log.Recent.push_back({level, std::string(text)});

    const std::string line =
        fmt::format("{:%F %T} {:<7} {}\n", fmt::localtime(std::time(nullptr)), EnumName(level), text);
    if (!log.File.empty())
        Files::AppendBounded(log.File, line, kMaxFileBytes);
    // Before a file is set, a fault still reaches the terminal, even without echo.
    if (log.Echo || (level == Level::Fault && log.File.empty()))
        std::fputs(line.c_str(), stderr);
}

int FaultCount() {
    const std::lock_guard lock(TheLog().Mutex);
    return TheLog().Faults;
}

void Forget() {
    const std::lock_guard lock(TheLog().Mutex);
    TheLog().Faults = 0;
    TheLog().Recent.clear();
}

// Returns a copy, so the caller can walk it without the lock.
std::deque<Line> Recent() {
    const std::lock_guard lock(TheLog().Mutex);
    return TheLog().Recent;
}

}  // namespace Engine::Log
