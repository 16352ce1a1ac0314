/*
 * Keeps a value within a range and shows it by moving the anchors of the fill and the handle.
 * Presses and drags turn the pointer's place into a value and go through SetValue, as code does.
 */
#include "Engine/Ui/Slider.h"

namespace Engine {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<Selectable>()
        .Add("Value", &Slider::m_value)
        .Add("Min", &Slider::m_min)
        .Add("Max", &Slider::m_max)
        .Add("WholeNumbers", &Slider::m_wholeNumbers)
        .Add("Fill", &Slider::m_fill)
        .Add("Handle", &Slider::m_handle);
}

void Slider::SetValue(float value) {
    // Taking the maximum first turns a NaN into the minimum, since fmax returns its other
    // argument.
    value = std::fmin(std::fmax(m_wholeNumbers ? std::round(value) : value, m_min), m_max);
    if (std::exchange(m_value, value) == value)
        return;
    ShowValue();
    OnValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable())
        return;
    // The handle's anchors are shares of its parent, so the pointer is measured there too. At 50
    // on a track from 0 to 200, a range of 0 to 10 gives 2.5.
    const RectTransform& track = m_handle ? m_handle->Self().Parent()->Require<RectTransform>() : Frame();
    const Rect span = track.LocalRect();
    SetValue(Lerp(m_min, m_max, InverseLerp(span.Min.x, span.Max.x, track.ScreenToLocal(event.Position).x)));
}

void Slider::ShowValue() {
    const float share = InverseLerp(m_min, m_max, m_value);
    if (m_fill)
        m_fill->SetAnchors({0, 0}, {share, 1});
    if (m_handle)
        m_handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

}  // namespace Engine
