/*
 * Runs callbacks every frame, after a number of frames or after some seconds. A helper has a
 * single frame countdown.
 */
#include "Framework/Windows/ControlHelper.h"

namespace ZorvikFramework {

namespace {

Engine::Routine CallAfter(float seconds, Callback<> action) {
    co_await Engine::Seconds(seconds);
    action();
}

// Holding `action` here keeps a lambda's captures alive until its routine ends.
Engine::Routine RunReturned(std::function<Engine::Routine()> action) {
    co_await action();
}

}  // namespace

ControlHelper& ControlHelper::DoOnNextFrame(Callback<> action, int frames) {
    m_counted = std::move(action);
    // For 1 frame the action runs in the second OnUpdate from now; 0 means that none is due.
    m_stepsLeft = frames < 1 ? 0 : frames + 1;
    return *this;
}

void ControlHelper::DoCoroutine(Callback<> action, float waitSeconds) {
    StartRoutine(CallAfter(waitSeconds, std::move(action)));
}

void ControlHelper::DoCoroutine(std::function<Engine::Routine()> action) {
    StartRoutine(RunReturned(std::move(action)));
}

void ControlHelper::DoInvoke(Callback<> action, float delay) {
    Engine::Delay(this, delay, std::move(action));
}

void ControlHelper::OnUpdate() {
    EachFrame();
    if (m_stepsLeft > 0 && --m_stepsLeft == 0) {
        // Emptied before it runs, so the action can schedule another.
        std::exchange(m_counted, {})();
        std::exchange(m_onComplete, {})();
    }
}

}  // namespace ZorvikFramework
