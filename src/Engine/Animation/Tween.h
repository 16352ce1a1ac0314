#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Signal.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

class Object;

namespace Detail {
struct RunningTween;
}

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle to a value that changes over game time. The tween runs from its making, on inactive objects too, and ends
/// silently with its owner. Dropping the handle leaves it running; a handle to an ended tween, or none, does nothing.
class Tween {
public:
    /// Shows the eased progress, from 0 to 1.
    using Show = std::function<void(float)>;

    Tween() = default;

    /// From one value to another: any type with `+`, `-` and `* float`.
    template <class T, class Set>
    static Tween Value(Owner owner, T from, std::type_identity_t<T> to, float seconds, Set set);
    /// From whatever `get` gives when the tween begins, which is after its delay or at its turn in a sequence.
    template <class Get, class Set>
    static Tween To(Owner owner, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to, float seconds);

    // These belong to the object they change. Turns take the shortest way.
    static Tween Move(Ref<Object> object, Vec3 to, float seconds);
    static Tween MoveX(Ref<Object> object, float to, float seconds);
    static Tween MoveY(Ref<Object> object, float to, float seconds);
    static Tween MoveZ(Ref<Object> object, float to, float seconds);
    static Tween LocalMove(Ref<Object> object, Vec3 to, float seconds);
    static Tween LocalMoveX(Ref<Object> object, float to, float seconds);
    static Tween LocalMoveY(Ref<Object> object, float to, float seconds);
    static Tween LocalMoveZ(Ref<Object> object, float to, float seconds);
    static Tween LocalRotate(Ref<Object> object, Vec3 degrees, float seconds);
    static Tween Scale(Ref<Object> object, Vec3 to, float seconds);
    static Tween Scale(Ref<Object> object, float to, float seconds);

    /// Out-quad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Plays `count` times in all, or `kForever`. Each way of a yoyo counts as one.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// The end value is an offset from the start.
    Tween SetRelative() const;
    Tween OnComplete(Owner owner, std::function<void()> action) const;
    /// Called when it is killed, and after it completes; never when its owner is gone.
    Tween OnKill(Owner owner, std::function<void()> action) const;

    bool IsRunning() const;
    /// Stops where it is, without completing.
    void Kill() const;
    /// Jumps to the end and completes.
    void Complete() const;
    /// Kills every tween and sequence of that owner.
    static void KillAll(const Owner& owner);

    /// Awaiting a tween waits until it has completed or been killed.
    Wait operator co_await() const;

private:
    friend class Sequence;
    friend struct Detail::RunningTween;

    using Begin = std::function<Show(bool relative)>;

    Tween(Owner owner, float seconds, Begin begin);

    /// Exact at both ends, and not clamped, since some eases overshoot.
    template <class T>
    static T Mix(const T& from, const T& to, float t) {
        return t == 1 ? to : static_cast<T>(from + (to - from) * t);
    }

    std::weak_ptr<Detail::RunningTween> m_running;
};

/// Tweens, pauses and calls on one time line. It takes over the tweens it is given; its loops always restart.
class Sequence : public Tween {
public:
    explicit Sequence(Owner owner);

    /// After everything so far.
    Sequence& Append(const Tween& tween);
    /// Together with the last one appended.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    /// The action belongs to the sequence's owner.
    Sequence& AppendCallback(std::function<void()> action);

private:
    float m_lastAppendedAt = 0;
};

// For the frame loop.
void StepTweens();
void StopAllTweens();

template <class T, class Set>
Tween Tween::Value(Owner owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
    return To(
        std::move(owner), [from] { return from; }, std::move(set), to, seconds);
}

template <class Get, class Set>
Tween Tween::To(Owner owner, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to, float seconds) {
    return Tween(std::move(owner), seconds, [get, set, to](bool relative) -> Show {
        const decltype(to) from = get();
        const decltype(to) end = relative ? from + to : to;
        return [set, from, end](float t) mutable { set(Mix(from, end, t)); };
    });
}

}  // namespace Engine
