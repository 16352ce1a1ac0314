#pragma once

#include "Framework/Framework.h"

namespace ZorvikFramework {

/// Lends the frame loop to a window or an item, for as long as its object is active.
class ControlHelper : public Engine::Component {
public:
    Callback<> EachFrame;
    Callback<> EachLateFrame;

    /// The object's helper, added when it has none.
    static ControlHelper& Attach(Object& object) { return object.GetOrAdd<ControlHelper>(); }

    /// Runs `action` once `frames` whole frames have passed; never for less than 1. Replaces an earlier one.
    ControlHelper& DoOnNextFrame(Callback<> action, int frames = 1);
    /// Runs right after that action.
    void OnComplete(Callback<> action) { m_onComplete = std::move(action); }
    // These lapse if the object is hidden meanwhile.
    void DoCoroutine(Callback<> action, float waitSeconds);
    /// Calls `action` at once, and runs the routine that it returns.
    void DoCoroutine(std::function<Engine::Routine()> action);
    void DoCoroutine(Engine::Routine routine) { StartRoutine(std::move(routine)); }
    /// Runs even if it is.
    void DoInvoke(Callback<> action, float delay);

private:
    void OnUpdate() override;
    void OnLateUpdate() override { EachLateFrame(); }

    Callback<> m_counted;
    Callback<> m_onComplete;
    int m_stepsLeft = 0;
};

}  // namespace ZorvikFramework
