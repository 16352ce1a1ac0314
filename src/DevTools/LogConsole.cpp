/*
 * Refreshes a text control with the newest log lines, oldest on top, every half second from the
 * moment the widget is enabled.
 */
#include "DevTools/LogConsole.h"

namespace {

constexpr float kRefreshSeconds = 0.5f;
constexpr std::size_t kLongestLine = 76;  // bytes

/// Cut between two characters, and without the tabs and breaks of a quoted table.
std::string Shortened(std::string line) {
    // At a line's full size `line[end]` is the terminating zero, so short lines stay whole. If a
    // character fills bytes 75 to 77, the cut moves back from 76 to 75 and drops it entirely.
    std::size_t end = std::min(line.size(), kLongestLine);
    while (end > 0 && (line[end] & 0xc0) == 0x80)
        --end;
    line.resize(end);
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    return line;
}

}  // namespace

REGISTER_COMPONENT(LogConsole);

void LogConsole::Describe(Engine::Fields<LogConsole>& fields) {
    fields.Add("Lines", &LogConsole::Lines);
}

Engine::Routine LogConsole::Follow() {
    for (;;) {
        SetText("Lines", LatestLines());
        co_await Engine::RealSeconds(kRefreshSeconds);
    }
}

std::string LogConsole::LatestLines() const {
    const std::deque<Engine::Log::Line> recent = Engine::Log::Recent();
    std::string text;
    // The minimum keeps the start within the deque: with 5 recent lines and `Lines` at 14, all 5
    // are shown.
    for (auto line = recent.end() - std::min<std::ptrdiff_t>(Lines, std::ssize(recent)); line != recent.end(); ++line)
        text += (text.empty() ? "" : "\n") + Shortened(line->Text);
    return text;
}
