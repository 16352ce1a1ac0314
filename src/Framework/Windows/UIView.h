#pragma once

#include "Framework/Windows/Controls.h"

#include <memory>

namespace Engine {
class CanvasGroup;
}

namespace ZorvikFramework {

/// What windows and items share: they are plain objects that run a piece of the UI, and its scene object keeps them.
///
/// So a view lives to the end of the frame in which it is closed. A handler may close its own view and go on, and the
/// listeners, timers, tweens and routines that the view owns end with it.
class UIView : public Engine::Tracked, public Controls, public std::enable_shared_from_this<UIView> {
public:
    UIView(const UIView&) = delete;
    UIView& operator=(const UIView&) = delete;

    /// Added on first use.
    Engine::CanvasGroup& CanvasGroup();

    /// Goes on while the view is hidden.
    Engine::RoutineHandle StartRoutine(Engine::Routine routine) { return Engine::Launch(this, std::move(routine)); }

protected:
    UIView() = default;

    /// Makes `object` this view's, and the keeper of its life.
    void Inhabit(Object& object);
    /// The object that the view has, or had earlier in this frame.
    Ref<Object> ControlRoot() const final { return m_object; }

private:
    Owner ControlOwner() const final { return this; }

    Ref<Object> m_object;
};

}  // namespace ZorvikFramework
