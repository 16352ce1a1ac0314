#pragma once

#include "Engine/Core/DateTime.h"
#include "Framework/Core/MonoSingleton.h"

#include <memory>
#include <vector>

namespace ZorvikFramework {

/// A delayed or repeated action of the `Timer`. It is dropped when the action's owner ends.
struct TimeEvent {
    static constexpr int kForever = -1;

    float delay = 0;  // seconds to the first run
    Callback<> action;
    int times = 1;  // runs left
    float interval = 1;
    double excuteTime = 0;  // on the timer's clock

    void SetExcuteTime(float delayTime);
};

/// Something that is told, once, when the calendar day has changed.
class IDailyRefresh : public Engine::Tracked {
public:
    Engine::DateTime AddTime;

    virtual void OnDailyRefresh() = 0;
};

/// Runs actions later, on a clock that stands still while the run is paused.
///
///     Timer::After(this, 1.3f, [this] { OfferRevive(); });
class Timer : public MonoSingleton<Timer> {
public:
    /// The event is good for `RemoveTimeEvent`, and may be ignored.
    static std::shared_ptr<TimeEvent> After(Owner owner, float seconds, std::function<void()> action);

    void AddTimeEvent(std::shared_ptr<TimeEvent> event);
    void RemoveTimeEvent(const std::shared_ptr<TimeEvent>& event);
    void AddDailyRefreshEvent(IDailyRefresh& listener);
    void RemoveDailyRefreshEvent(IDailyRefresh& listener);

    /// Game time, less the time spent paused.
    double Now() const { return Engine::Time::Now() - m_pausedSeconds; }

private:
    struct Entry {
        std::uint64_t Serial;
        std::shared_ptr<TimeEvent> Event;
    };

    void OnUpdate() override;
    void RunDueEvents();
    void CountDown(const Entry& ran);
    void RunDailyRefreshes();

    std::vector<Entry> m_entries;  // by rising serial
    std::uint64_t m_lastSerial = 0;
    std::vector<Ref<IDailyRefresh>> m_dailyRefreshes;
    double m_pausedSeconds = 0;
};

}  // namespace ZorvikFramework
