/*
 * Runs values and sequences over time. `AllTweens` owns what runs while handles only watch it, so
 * a handle goes dead once its tween is dropped. `StepTweens` adds the frame time and calls `Seek`,
 * which works out the loop and shows the progress. A sequence is a running tween without `Begin`:
 * it seeks its steps instead, and keeps them alive once they have left the list.
 */
#include "Engine/Animation/Tween.h"

#include "Engine/Core/Time.h"

#include <utility>
#include <vector>

namespace Engine {

namespace Detail {

struct RunningTween {
    struct Step {
        float At = 0;
        std::shared_ptr<RunningTween> Played;
    };

    Owner Holder = nullptr;
    float Duration = 0;  // of one loop
    float Delay = 0;
    int Loops = 1;
    Loop LoopKind = Loop::Restart;
    Ease Easing = Ease::OutQuad;
    bool Relative = false;
    Tween::Begin Begin;       // empty for a sequence
    std::vector<Step> Steps;  // a sequence's, in time order
    Callback<> Completed;
    Callback<> Killed;

    Tween::Show Show;
    double Elapsed = 0;
    int LoopsDone = 0;
    bool Over = false;
    bool InSequence = false;

    bool IsRunning() const { return !Over && Holder.IsAlive(); }
    // An endless tween counts as one loop, so that a sequence holding it has a finite length.
    float Length() const { return Delay + Duration * std::max(Loops, 1); }

    void Seek(double time);
    void ShowLoop(int loop, float time);
    void PlaySteps(float time);
    void Rewind();
    void End(bool completed);
};

namespace {

// Frame times that should add up to a duration exactly fall short of it by their rounding.
constexpr double kTimeSlack = 1e-5;

}  // namespace

void RunningTween::Seek(double time) {
    const double played = time - Delay;
    if (played < -kTimeSlack || !IsRunning())
        return;

    // No duration finishes at once, even when endless, which also keeps the division below from 0.
    const bool finished = Duration <= 0 || (Loops != kForever && played + kTimeSlack >= Duration * Loops);
    if (finished) {
        // Shows the exact end before any callback. A yoyo of 2 loops ends on its way back, at the
        // start value.
        ShowLoop(std::max(Loops, 1) - 1, Duration);
        End(true);
        return;
    }
    // With a delay of 0.5 and a duration of 0.3, time 0.9 is 0.4 played: loop 1, 0.1 in.
    const int loop = static_cast<int>(played / Duration);
    ShowLoop(loop, static_cast<float>(played - static_cast<double>(loop) * Duration));
}

void RunningTween::ShowLoop(int loop, float time) {
    if (!Begin) {
        // Loops passed over since the last call are played out one by one, so their callbacks
        // still run.
        for (; LoopsDone < loop; ++LoopsDone) {
            PlaySteps(Duration);
            for (const Step& step : Steps)
                step.Played->Rewind();
        }
        PlaySteps(time);
        return;
    }

    // The start value is read at the first showing, so `SetRelative` has no effect after that.
    if (!Show)
        Show = Begin(Relative);
    const float progress = Duration > 0 ? time / Duration : 1;
    const bool backwards = LoopKind == Loop::Yoyo && loop % 2 == 1;
    Show(Eased(Easing, backwards ? 1 - progress : progress));
}

void RunningTween::PlaySteps(float time) {
    // A step's callback may kill the sequence, and then the later steps must not play.
    for (std::size_t i = 0; i < Steps.size() && IsRunning(); ++i)
        Steps[i].Played->Seek(time - Steps[i].At);
}

// `Show` is kept, so a repeated step starts from the value it first read and not from where it
// ended.
void RunningTween::Rewind() {
    Over = false;
    LoopsDone = 0;
    for (const Step& step : Steps)
        step.Played->Rewind();
}

void RunningTween::End(bool completed) {
    if (!IsRunning())
        return;
    // Set before the callbacks, so a `Kill` or `Complete` made inside one finds the tween ended
    // and does nothing.
    Over = true;
    if (completed)
        Completed();
    Killed();
}

}  // namespace Detail

namespace {

using Detail::RunningTween;

std::vector<std::shared_ptr<RunningTween>>& AllTweens() {
    static std::vector<std::shared_ptr<RunningTween>> tweens;
    return tweens;
}

/// Callbacks may start more tweens meanwhile; those wait for the next walk.
template <class Visit>
void ForEachTween(Visit visit) {
    // Goes by index because a new tween may move the list's storage. The size is checked again in
    // case `StopAllTweens` empties it, and the copied pointer keeps the visited tween alive.
    for (std::size_t i = 0, count = AllTweens().size(); i < count && i < AllTweens().size(); ++i) {
        const std::shared_ptr<RunningTween> tween = AllTweens()[i];
        visit(*tween);
    }
}

}  // namespace

Tween::Tween(Owner owner, float seconds, Begin begin) {
    const auto running = std::make_shared<RunningTween>();
    running->Holder = std::move(owner);
    running->Duration = seconds > 0 ? seconds : 0;
    running->Begin = std::move(begin);
    AllTweens().push_back(running);
    m_running = running;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto running = m_running.lock())
        running->Easing = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto running = m_running.lock())
        running->Delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (const auto running = m_running.lock()) {
        running->Loops = count < 0 ? kForever : std::max(count, 1);
        running->LoopKind = loop;
    }
    return *this;
}

Tween Tween::SetRelative() const {
    if (const auto running = m_running.lock())
        running->Relative = true;
    return *this;
}

Tween Tween::OnComplete(Owner owner, std::function<void()> action) const {
    if (const auto running = m_running.lock(); running && action)
        running->Completed = {std::move(owner), std::move(action)};
    return *this;
}

Tween Tween::OnKill(Owner owner, std::function<void()> action) const {
    if (const auto running = m_running.lock(); running && action)
        running->Killed = {std::move(owner), std::move(action)};
    return *this;
}

bool Tween::IsRunning() const {
    const auto running = m_running.lock();
    return running && running->IsRunning();
}

void Tween::Kill() const {
    if (const auto running = m_running.lock())
        running->End(false);
}

void Tween::Complete() const {
    if (const auto running = m_running.lock()) {
        // An endless tween would never count as finished, so it ends after one loop. A sequence
        // first plays the loops it has left.
        running->Loops = std::max(running->Loops, 1);
        running->Seek(std::numeric_limits<double>::infinity());
    }
}

void Tween::KillAll(const Owner& owner) {
    ForEachTween([&](RunningTween& tween) {
        if (tween.Holder == owner)
            tween.End(false);
    });
}

Wait Tween::operator co_await() const {
    // A tween that is gone counts as not running, so the wait also ends when its owner does.
    return Until([tween = *this] { return !tween.IsRunning(); });
}

Sequence::Sequence(Owner owner) : Tween(std::move(owner), 0, nullptr) {}

Sequence& Sequence::Append(const Tween& tween) {
    // After a step of 0.3 the next starts at 0.3, and a `Join` then starts there too.
    if (const auto running = m_running.lock())
        m_lastAppendedAt = running->Duration;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    return Insert(m_lastAppendedAt, tween);
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    const auto running = m_running.lock();
    const auto added = tween.m_running.lock();
    if (!running || !added)
        return *this;

    added->InSequence = true;
    // The length is read here, so a delay or loops set on the added tween later do not make the
    // sequence longer.
    running->Duration = std::max(running->Duration, atSeconds + added->Length());
    // Steps at the same time stay in the order they were added.
    const auto place = std::ranges::upper_bound(running->Steps, atSeconds, {}, &RunningTween::Step::At);
    running->Steps.insert(place, {atSeconds, added});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // The old duration becomes the last start, so a `Join` after a pause starts together with the
    // pause.
    if (const auto running = m_running.lock())
        m_lastAppendedAt = std::exchange(running->Duration, running->Duration + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    if (const auto running = m_running.lock())
        Append(Sequence(running->Holder).OnComplete(running->Holder, std::move(action)));
    return *this;
}

void StepTweens() {
    ForEachTween([](RunningTween& tween) {
        if (tween.InSequence)
            return;
        tween.Elapsed += Time::Delta();
        try {
            tween.Seek(tween.Elapsed);
        } catch (const std::exception& exception) {
            // Ends only the tween that threw, without its callbacks; the others go on.
            tween.Over = true;
            Log::Fault("{}", exception.what());
        }
    });
    // Removed after the walk, so that no index shifts during it. Tweens in a sequence leave too,
    // since their sequence holds them.
    std::erase_if(AllTweens(), [](const auto& tween) { return tween->InSequence || !tween->IsRunning(); });
}

void StopAllTweens() {
    // Runs no callbacks, neither for completing nor for being killed.
    AllTweens().clear();
}

}  // namespace Engine
