#pragma once

#include <chrono>
#include <cstdint>

/// Times work within a frame, by the machine's own clock.
class Stopwatch {
public:
    void Start() { m_start = Clock::now(); }

    std::int64_t ElapsedMilliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_start).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_start = Clock::now();
};
