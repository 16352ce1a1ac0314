/*
 * Runs coroutines across frames. `Begin` wraps a routine in a `RunningRoutine` and resumes it up
 * to its first wait; from then on `StepRoutines` resumes it whenever its stored `Wait` is due.
 * Awaiting a `Wait` records there which coroutine to resume and when, while awaiting another
 * `Routine` enters it at once and comes back to the caller when it finishes. Ending a routine only
 * marks it; its frames are destroyed later, when it leaves the list.
 */
#include "Engine/Core/Routine.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

#include <vector>

namespace Engine {

struct Detail::RunningRoutine {
    /// Frame times are floats, so sixty of them may fall a hair short of a second.
    static constexpr double kSlack = 1e-5;

    RunningRoutine(Owner owner, Routine routine, bool whileFrozen)
        : Holder(std::move(owner)),
          Outermost(std::move(routine)),
          Innermost(Outermost.m_coroutine),
          WhileFrozen(whileFrozen) {
        // Every wait finds its way back through this pointer, so the object must stay at one
        // address; it is therefore held by shared pointer.
        Innermost.promise().Running = this;
    }

    bool IsRunning() const { return !Ended && Holder.IsAlive(); }

    // All parts must hold together. A part left at its default is already met, so a fresh
    // `Waiting` is due at once, which is what lets `Begin` make the first run.
    bool IsDue() const {
        return Time::Frame() >= Waiting.Frame && Time::Now() + kSlack >= Waiting.GameTime &&
               Time::RealNow() + kSlack >= Waiting.RealTime && (!Waiting.Condition || Waiting.Condition());
    }

    void ResumeIfDue() {
        try {
            // The condition is the routine's own code and may stop it or destroy its owner, so
            // `IsRunning` is asked after it.
            if (!IsDue() || !IsRunning())
                return;
            Innermost.resume();
            // The outermost is asked, since an awaited routine that finishes goes on into its
            // caller within the same `resume`.
            if (Outermost.m_coroutine.done()) {
                Ended = true;
                // Rethrows what escaped the routine, so that the handler below logs it and ends
                // this routine alone.
                Outermost.await_resume();
            }
        } catch (const std::exception& exception) {
            Ended = true;
            Log::Fault("{}", exception.what());
        }
    }

    Owner Holder;
    Routine Outermost;  // owns the frames of the routines it awaits
    Routine::Coroutine Innermost;
    Wait Waiting;
    bool WhileFrozen;
    bool Ended = false;
};

namespace {

using Running = std::shared_ptr<Detail::RunningRoutine>;

std::vector<Running>& AllRunning() {
    static auto& all = *new std::vector<Running>;
    return all;
}

RoutineHandle Begin(Owner owner, Routine routine, bool whileFrozen) {
    const Running running = std::make_shared<Detail::RunningRoutine>(std::move(owner), std::move(routine), whileFrozen);
    running->ResumeIfDue();
    // A routine that ended in its first run is never listed; it dies on return, and its handle
    // tests as not running.
    if (running->IsRunning())
        AllRunning().push_back(running);
    return RoutineHandle(running);
}

Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

// The finished coroutine stays suspended at its end, so its exception can still be read by
// `await_resume`. With no caller, control returns to `ResumeIfDue`.
std::coroutine_handle<> Routine::ResumeCaller::await_suspend(Coroutine finished) noexcept {
    if (const Coroutine caller = finished.promise().Caller)
        return caller;
    return std::noop_coroutine();
}

Routine::~Routine() {
    // Null after a move. Destroying a frame also destroys the `Routine` objects in it, and so the
    // whole chain of awaited routines.
    if (m_coroutine)
        m_coroutine.destroy();
}

Routine::Coroutine Routine::await_suspend(Coroutine caller) {
    m_coroutine.promise().Running = caller.promise().Running;
    m_coroutine.promise().Caller = caller;
    return m_coroutine;
}

void Routine::await_resume() const {
    if (const std::exception_ptr& exception = m_coroutine.promise().Exception)
        std::rethrow_exception(exception);
}

void Wait::await_suspend(Routine::Coroutine waiting) {
    Detail::RunningRoutine& running = *waiting.promise().Running;
    running.Innermost = waiting;
    running.Waiting = *this;
    // At frame 10, `NextFrame` leaves `Frame` at 0 and is raised to 11, while `Frames(3)` keeps
    // its 13.
    running.Waiting.Frame = std::max(Frame, Time::Frame() + 1);
}

Wait NextFrame() {
    return {};
}

Wait Frames(int count) {
    return {.Frame = Time::Frame() + count};
}

Wait Seconds(float seconds) {
    return {.GameTime = Time::Now() + seconds};
}

Wait RealSeconds(float seconds) {
    return {.RealTime = Time::RealNow() + seconds};
}

Wait Until(std::function<bool()> condition) {
    return {.Condition = std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const Running running = m_running.lock();
    return running && running->IsRunning();
}

void RoutineHandle::Stop() {
    if (const Running running = m_running.lock())
        running->Ended = true;
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle Launch(Owner owner, Routine routine) {
    return Begin(std::move(owner), std::move(routine), false);
}

RoutineHandle LaunchUnfrozen(Owner owner, Routine routine) {
    return Begin(std::move(owner), std::move(routine), true);
}

RoutineHandle Delay(Owner owner, float seconds, std::function<void()> action) {
    return Launch(std::move(owner), CallAfter(seconds, std::move(action)));
}

void StepRoutines() {
    std::vector<Running>& all = AllRunning();
    // Routines may launch others here, which lengthens the list and can move its storage: hence
    // the index, and the count taken beforehand. Newcomers have already had their first run.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        Detail::RunningRoutine& running = *all[i];
        if (running.IsRunning() && (running.WhileFrozen || !Time::Frozen()))
            running.ResumeIfDue();
    }

    // The locals of an ended routine die outside the list, since their destructors may start others.
    std::vector<Running> ended;
    for (Running& running : all) {
        if (!running->IsRunning())
            ended.push_back(std::move(running));
    }
    std::erase(all, nullptr);
}

void StopAllRoutines() {
    // The list is already empty when the swapped-out routines die, so their destructors may look
    // at it or add to it.
    std::vector<Running>().swap(AllRunning());
}

}  // namespace Engine
