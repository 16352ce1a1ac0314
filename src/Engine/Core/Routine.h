#pragma once

#include "Engine/Core/Ref.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

namespace Detail {
struct RunningRoutine;
}

/// Something that happens over several frames, written from top to bottom. It does nothing until it is started by
/// `Component::StartRoutine` or `Launch`, or awaited by another routine.
///
/// A routine outlives its caller, so it takes its arguments by value and is never a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine finished) noexcept;
    };

    struct promise_type {
        Detail::RunningRoutine* Running = nullptr;
        Coroutine Caller;
        std::exception_ptr Exception;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Exception = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    Coroutine await_suspend(Coroutine caller);
    void await_resume() const;

private:
    friend struct Detail::RunningRoutine;

    explicit Routine(Coroutine coroutine) : m_coroutine(coroutine) {}

    Coroutine m_coroutine;
};

/// What a routine awaits; made by the functions below.
struct [[nodiscard]] Wait {
    std::int64_t Frame = 0;
    double GameTime = 0;
    double RealTime = 0;
    std::function<bool()> Condition = nullptr;

    bool await_ready() const { return Condition && Condition(); }
    void await_suspend(Routine::Coroutine waiting);
    void await_resume() const {}
};

// However short, these end on a later frame.
Wait NextFrame();
Wait Frames(int count);
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Asked once a frame; it does not wait at all when the condition already holds.
Wait Until(std::function<bool()> condition);

/// A started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Detail::RunningRoutine> running) : m_running(std::move(running)) {}

    bool IsRunning() const;
    /// It is not resumed again. A routine that stops itself goes on to its next wait.
    void Stop();

    /// Awaiting a handle waits for the routine's end.
    Wait operator co_await() const;

private:
    std::weak_ptr<Detail::RunningRoutine> m_running;
};

/// Runs a routine up to its first wait, then frame by frame for as long as its owner lives, active or not.
RoutineHandle Launch(Owner owner, Routine routine);
/// The same, going on while time is frozen; it waits in frames or `RealSeconds`.
RoutineHandle LaunchUnfrozen(Owner owner, Routine routine);
/// Calls `action` after that much game time, on the next frame at the earliest.
RoutineHandle Delay(Owner owner, float seconds, std::function<void()> action);

// For the frame loop.
void StepRoutines();
void StopAllRoutines();

}  // namespace Engine
