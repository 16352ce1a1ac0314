/*
 * Runs coroutines, signals and background jobs frame by frame through the fixture's Step and
 * checks when each advances and what ends it. Every routine, listener and job has an owner, and
 * the tests end that owner at awkward moments. The counters and strings written by the callbacks
 * record what still ran.
 */
#include "Support/EngineTest.h"

#include "Engine/Core/Jobs.h"
#include "Engine/Core/Signal.h"
#include "Engine/Core/Time.h"

#include <thread>

namespace {

using namespace Engine;

struct Host : Component {};

// Counts once before its first wait, so a launch alone already gives 1 and each frame that resumes
// it adds one more.
Routine CountFrames(int* count) {
    for (;; co_await NextFrame())
        ++*count;
}

Routine Append(std::string* text, std::string piece, float after) {
    co_await Seconds(after);
    if (piece.empty())
        throw Failure("on purpose");
    *text += piece;
}

// Awaits three nested routines in turn; the last one gets an empty piece and throws, which ends
// this routine too before its last line.
Routine Spell(std::string* text) {
    *text += "a";
    co_await Append(text, "b", 0.002f);
    co_await Append(text, "c", 1);
    co_await Append(text, "", 0);
    *text += "never";
}

using Routines = EngineTest;

TEST_F(Routines, RunToTheirFirstWaitNestAndEndOnAnException) {
    std::string text;
    const RoutineHandle handle = Launch(Owner::App(), Spell(&text));
    EXPECT_EQ(text, "a");
    Step();
    EXPECT_EQ(text, "ab");
    // The one-second wait began in the frame that appended "b", so at 60 frames a second 59 steps
    // fall just short and the next one completes it.
    Step(59);
    EXPECT_EQ(text, "ab");
    Step();
    EXPECT_EQ(text, "abc");

    ExpectedFaults = 1;
    Step(2);
    EXPECT_EQ(text, "abc");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, EndWithTheirHostsActivityOrTheirOwnersLife) {
    Host& host = Object::Create("Host")->Add<Host>();
    int started = 0;
    int launched = 0;
    host.StartRoutine(CountFrames(&started));
    Launch(host, CountFrames(&launched));

    host.Self().SetActive(false);
    host.Self().SetActive(true);
    Step(2);
    host.Self().Destroy();
    Step(5);

    EXPECT_EQ(started, 1);
    // One at launch, two in Step(2) and one more in the frame after Destroy, which still runs the
    // routine before the object is gone. The other routine stopped at 1, because switching the
    // host on again doesn't resume it.
    EXPECT_EQ(launched, 4);
}

TEST_F(Routines, OnlyUnfrozenOnesRunWhileFrozen) {
    int plain = 0;
    int unfrozen = 0;
    Launch(Owner::App(), CountFrames(&plain));
    LaunchUnfrozen(Owner::App(), CountFrames(&unfrozen));
    Time::SetFrozen(true);
    Step(3);
    Time::SetFrozen(false);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(unfrozen, 4);
}

using Callbacks = EngineTest;

TEST_F(Callbacks, AListenerMayDestroyItsSignalAndTheOwnersOfOthers) {
    auto signal = std::make_unique<Signal<int>>();
    auto owner = std::make_unique<Tracked>();
    int sum = 0;
    signal->Add(Owner::App(), [&] {
        signal.reset();
        owner.reset();
    });
    signal->Add(*owner, [&](int value) { sum += 100 * value; });
    signal->Add(Owner::App(), [&](int value) { sum += value; });
    (*signal)(7);
    // The owned listener would have made it 707; the last one still runs although the signal is
    // already destroyed.
    EXPECT_EQ(sum, 7);
}

TEST_F(Callbacks, WorkIsDoneElsewhereAndAnsweredOnALaterFrameIfTheOwnerLives) {
    std::vector<std::thread::id> workers;
    const auto work = [] { return std::this_thread::get_id(); };
    const auto done = [&](std::thread::id worker) { workers.push_back(worker); };
    Jobs::Run(Owner::App(), work, done);
    // This owner is a temporary that is dead by the end of the statement, so its answer is
    // dropped.
    Jobs::Run(Tracked(), work, done);
    Jobs::WaitForWorkers();
    EXPECT_TRUE(workers.empty());

    Step();
    ASSERT_EQ(workers.size(), 1u);
    EXPECT_NE(workers[0], std::this_thread::get_id());
}

}  // namespace
