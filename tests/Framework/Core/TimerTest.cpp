/*
 * Tests delayed, repeated and daily events and the countdown timer against simulated time. Wait
 * advances the frames, and PauseFor does so while the game is paused, which must not count towards
 * a delay. Callbacks carry an owner and leave letters or counts behind, so both their order and
 * their number can be checked.
 */
#include "Framework/Core/Timer.h"
#include "Framework/Core/MyTimer.h"
#include "Run/GameManager.h"
#include "Support/EngineTest.h"

namespace {

class Timers : public EngineTest {
protected:
    void PauseFor(float seconds) {
        GameManager::Instance().PauseGame = true;
        Wait(seconds);
        GameManager::Instance().PauseGame = false;
    }

    std::shared_ptr<TimeEvent> Note(char letter, float delay) {
        return Timer::After(Me, delay, [this, letter] { Notes += letter; });
    }

    Engine::Tracked Me;
    std::string Notes;
};

TEST_F(Timers, RepeatAtTheirIntervalAsOftenAsAsked) {
    std::vector<long> seconds;
    const Callback<> note{Me, [&] { seconds.push_back(std::lround(Engine::Time::Now())); }};
    // Starts after 1 second and runs three times, 2 seconds apart. The second event is asked for
    // zero runs, so nothing may appear at 2 or 4.
    Timer::Instance().AddTimeEvent(std::make_shared<TimeEvent>(TimeEvent{1, note, 3, 2}));
    Timer::Instance().AddTimeEvent(std::make_shared<TimeEvent>(TimeEvent{2, note, 0, 2}));
    Wait(10);

    EXPECT_EQ(seconds, (std::vector<long>{1, 3, 5}));
}

TEST_F(Timers, ADelayCountsOnlyUnpausedTime) {
    Note('a', 0.5f);
    Wait(0.2f);
    PauseFor(5);

    // Brings the unpaused time to 0.45 of the 0.5 seconds; the next wait takes it to 0.55.
    Wait(0.25f);
    EXPECT_EQ(Notes, "");
    Wait(0.1f);
    EXPECT_EQ(Notes, "a");
}

TEST_F(Timers, AnActionThatRemovesAnEarlierEventCostsNoOtherItsRun) {
    const auto earlier = Note('x', 9);
    Timer::After(Me, 1, [&] {
        Notes += 'a';
        // Removes an event added before the one now running, while the timer is at work. The event
        // added after it must still get its turn.
        Timer::Instance().RemoveTimeEvent(earlier);
    });
    Note('b', 2);
    Wait(10);

    EXPECT_EQ(Notes, "ab");
}

TEST_F(Timers, AnEventEndsWithItsOwner) {
    const Ref<Object> owner = Object::Create("Owner");
    Timer::After(owner, 1, [this] { Notes += 'x'; });
    owner->Destroy();
    Wait(2);

    EXPECT_EQ(Notes, "");
}

TEST_F(Timers, ADailyRefreshComesOnceAfterMidnight) {
    struct : IDailyRefresh {
        int Refreshes = 0;
        void OnDailyRefresh() override { ++Refreshes; }
    } listener;
    Timer::Instance().AddDailyRefreshEvent(listener);
    Timer::Instance().AddDailyRefreshEvent(listener);

    for (int day = 0; day < 2; ++day) {
        Engine::Time::AdvanceWallClock(24 * 3600);
        Step(2);
    }
    // Registering twice gives one refresh, and the second midnight gives none, as the registration
    // is used up.
    EXPECT_EQ(listener.Refreshes, 1);
}

TEST_F(Timers, ACountdownStandsStillInAPauseAndCanStartOver) {
    int ticks = 0;
    const auto countdown = MyTimer::GetInstance().StartTimer(3, 3, {Me, [&] { ++ticks; }});
    Wait(2);
    PauseFor(5);
    EXPECT_EQ(ticks, 0);

    // Only one second was left, and the rest of the wait brings no further tick.
    Wait(10);
    EXPECT_EQ(ticks, 1);

    MyTimer::GetInstance().RestartTimer(countdown);
    Wait(3.1f);
    EXPECT_EQ(ticks, 2);
}

}  // namespace
