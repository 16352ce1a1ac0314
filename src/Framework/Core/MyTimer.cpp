/*
 * Counts listed timers down by the frame time and calls their callbacks at each interval. A
 * used-up timer stays listed while a caller still holds its handle, so it can be restarted.
 */
#include "Framework/Core/MyTimer.h"

#include "Run/GameManager.h"

#include <algorithm>

namespace ZorvikFramework {

TimerHandler::TimerHandler(float totalTime, float eventTime)
    : m_totalTime(totalTime), m_timeLeft(totalTime), m_tickInterval(eventTime), m_timeToTick(eventTime) {}

void TimerHandler::Restart() {
    m_timeLeft = m_totalTime;
    m_timeToTick = m_tickInterval;
    m_args = {};
}

void TimerHandler::Update(float seconds) {
    if (IsOver())
        return;
    m_timeLeft -= seconds;
    m_timeToTick -= seconds;
    if (m_timeToTick > 0)
        return;
    // The interval starts again in full, without carrying over the overshoot. With a total of 2.5
    // and an interval of 1, ticks come near 1 and 2, and the rest runs out without one.
    m_timeToTick = m_tickInterval;
    m_args = {.LastTime = m_totalTime - m_timeLeft, .LostTime = m_timeLeft, .DealTimes = m_args.DealTimes + 1};
    // Called last, so that a Restart from the callback is not overwritten.
    OnTick(m_args);
}

MyTimer::Handle MyTimer::StartTimer(float totalTime, float eventTime, Callback<const TimeEventArgs&> onTick) {
    const Handle handle = std::make_shared<TimerHandler>(totalTime, eventTime);
    handle->OnTick.Add(std::move(onTick));
    m_handles.push_back(handle);
    return handle;
}

void MyTimer::RestartTimer(const Handle& handle) {
    handle->Restart();
    if (!IsListed(handle))
        m_handles.push_back(handle);
}

void MyTimer::DeleteTimer(const Handle& handle) {
    std::erase(m_handles, handle);
}

bool MyTimer::IsListed(const Handle& handle) const {
    return std::ranges::find(m_handles, handle) != m_handles.end();
}

void MyTimer::OnUpdate() {
    // A countdown that is used up and that nobody holds can never be restarted.
    std::erase_if(m_handles, [](const Handle& handle) { return handle->IsOver() && handle.use_count() == 1; });
    // Callbacks may start or delete timers, so the loop walks a copy of the list; IsListed then
    // skips one that an earlier callback deleted.
    for (const Handle& handle : std::vector(m_handles)) {
        if (!GameManager::Instance().PauseGame && IsListed(handle))
            handle->Update(Engine::Time::Delta());
    }
}

}  // namespace ZorvikFramework
