#pragma once

#include "Framework/Core/SingleMonoBase.h"

#include <memory>
#include <vector>

namespace ZorvikFramework {

struct TimeEventArgs {
    float LastTime = 0;  // seconds elapsed
    float LostTime = 0;  // seconds left; below 0 when the last tick overshoots
    int DealTimes = 0;   // ticks so far
};

/// A countdown that ticks at a fixed interval until its time is used up.
class TimerHandler {
public:
    Signal<const TimeEventArgs&> OnTick;

    TimerHandler(float totalTime, float eventTime);

    bool IsOver() const { return m_timeLeft <= 0; }
    void Restart();
    void Update(float seconds);

private:
    float m_totalTime;
    float m_timeLeft;
    float m_tickInterval;
    float m_timeToTick;
    TimeEventArgs m_args;
};

/// Runs the countdowns of the power-ups. They stand still while the run is paused, and end with the scene.
class MyTimer : public SingleMonoBase<MyTimer> {
public:
    using Handle = std::shared_ptr<TimerHandler>;

    /// With `eventTime` equal to `totalTime` there is one tick, at the end.
    Handle StartTimer(float totalTime, float eventTime, Callback<const TimeEventArgs&> onTick);
    /// Puts a countdown back to its full time, and lists it again if it was deleted.
    void RestartTimer(const Handle& handle);
    void StartTimer(const Handle& handle) { RestartTimer(handle); }
    void DeleteTimer(const Handle& handle);

private:
    void OnUpdate() override;
    bool IsListed(const Handle& handle) const;

    std::vector<Handle> m_handles;
};

}  // namespace ZorvikFramework
