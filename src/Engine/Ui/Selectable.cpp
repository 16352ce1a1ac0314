/*
 * Remembers whether a control is held and when it was let go, and derives from these how far it is
 * sunk. Nothing needs updating each frame, as Sunk works from the clock whenever it is asked.
 */
#include "Engine/Ui/Selectable.h"

#include "Engine/Core/Time.h"
#include "Engine/Ui/CanvasGroup.h"

namespace Engine {
namespace {

constexpr float kRiseTime = 0.12f;  // seconds

}  // namespace

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Add("Interactable", &Selectable::Interactable)
        .Add("Sinks", &Selectable::Sinks)
        .Add("GreysOut", &Selectable::GreysOut);
}

bool Selectable::IsInteractable() const {
    return Interactable && CanvasGroup::EffectOn(Self()).Interactable;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    m_held = true;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    m_held = false;
    m_releasedAt = Time::RealNow();
}

void Selectable::OnDisable() {
    m_held = false;
}

float Selectable::Sunk() const {
    if (!Sinks)
        return 0;
    // Rises at an even pace after the release: 0.03 seconds later it is (0.12 - 0.03) / 0.12 =
    // 0.75 sunk.
    return m_held ? 1 : InverseLerp(kRiseTime, 0, static_cast<float>(Time::RealNow() - m_releasedAt));
}

}  // namespace Engine
