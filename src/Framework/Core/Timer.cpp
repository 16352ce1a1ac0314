/*
 * Runs delayed, repeated and daily actions from the per-frame update. Paused frames only add to
 * the paused time, which Now() subtracts, so due times shift with the pause. Otherwise due events
 * run in the order they were added, followed by the daily listeners.
 */
#include "Framework/Core/Timer.h"

#include "Framework/Core/Utils.h"
#include "Run/GameManager.h"

#include <algorithm>

namespace ZorvikFramework {

namespace {

bool IsPaused() {
    return GameManager::Instance().PauseGame;
}

}  // namespace

void TimeEvent::SetExcuteTime(float delayTime) {
    excuteTime = Timer::Instance().Now() + delayTime;
}

std::shared_ptr<TimeEvent> Timer::After(Owner owner, float seconds, std::function<void()> action) {
    auto event = std::make_shared<TimeEvent>(TimeEvent{seconds, {std::move(owner), std::move(action)}});
    Instance().AddTimeEvent(event);
    return event;
}

void Timer::AddTimeEvent(std::shared_ptr<TimeEvent> event) {
    // Zero runs must be refused here: CountDown would take it to -1, past the 0 at which it stops.
    if (event->times == 0)
        return;
    // Sets the due time afresh from the delay, so SetExcuteTime has effect only after adding.
    event->excuteTime = Now() + event->delay;
    m_entries.push_back({++m_lastSerial, std::move(event)});
}

void Timer::RemoveTimeEvent(const std::shared_ptr<TimeEvent>& event) {
    if (const auto found = std::ranges::find(m_entries, event, &Entry::Event); found != m_entries.end())
        m_entries.erase(found);
}

void Timer::AddDailyRefreshEvent(IDailyRefresh& listener) {
    // A listener already registered keeps its first AddTime, so registering again cannot postpone
    // its refresh.
    if (std::ranges::find(m_dailyRefreshes, &listener, &Ref<IDailyRefresh>::Get) != m_dailyRefreshes.end())
        return;
    listener.AddTime = Engine::DateTime::Now();
    m_dailyRefreshes.emplace_back(listener);
}

void Timer::RemoveDailyRefreshEvent(IDailyRefresh& listener) {
    std::erase(m_dailyRefreshes, Ref<IDailyRefresh>(listener));
}

void Timer::OnUpdate() {
    if (IsPaused()) {
        m_pausedSeconds += Engine::Time::Delta();
        return;
    }
    RunDueEvents();
    // Asked again because an event that just ran may have paused the game.
    if (!IsPaused())
        RunDailyRefreshes();
}

// An action may add or remove any event, so the walk goes by serial and not by position.
void Timer::RunDueEvents() {
    for (std::uint64_t visited = 0; !IsPaused();) {
        // Finds the first entry added after the last one visited. This needs rising serials, which
        // appending and erasing preserve.
        const auto next = std::ranges::upper_bound(m_entries, visited, {}, &Entry::Serial);
        if (next == m_entries.end())
            return;
        // A copy, since the action may erase or move the entries; it also keeps the event alive
        // meanwhile.
        const Entry entry = *next;
        visited = entry.Serial;
        if (Now() >= entry.Event->excuteTime) {
            entry.Event->action();
            CountDown(entry);
        }
    }
}

void Timer::CountDown(const Entry& ran) {
    const auto listed = std::ranges::find(m_entries, ran.Serial, &Entry::Serial);
    if (listed == m_entries.end())
        return;
    TimeEvent& event = *ran.Event;
    // An endless event starts at -1 and counts away from 0. The next run is measured from now: due
    // at 5.0 but run at 5.2, an interval of 1 gives 6.2.
    if (--event.times == 0 || !event.action)
        m_entries.erase(listed);
    else
        event.excuteTime = Now() + event.interval;
}

void Timer::RunDailyRefreshes() {
    // Walks a copy because listeners are removed, and may be added again, during the loop.
    for (const Ref<IDailyRefresh>& listener : std::vector(m_dailyRefreshes)) {
        if (listener && Utils::IsNewerDay(Engine::DateTime::Now(), listener->AddTime)) {
            RemoveDailyRefreshEvent(*listener);  // first, so that it can register for the next day
            listener->OnDailyRefresh();
        }
    }
}

}  // namespace ZorvikFramework
