#pragma once

/// The waits between the retries of a load that keeps failing: 2, 4, ... 64 seconds, none, and from 2 again.
class BackOff {
public:
    float NextDelay() {
        m_attempt = (m_attempt + 1) % kRound;
        return m_attempt == 0 ? 0.0f : static_cast<float>(1 << m_attempt);
    }
    void Reset() { m_attempt = 0; }

private:
    static constexpr int kRound = 7;

    int m_attempt = 0;
};
