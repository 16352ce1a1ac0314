/*
 * Moves the content by changing its anchored position. The drag and wheel handlers move it at
 * once; the late update then measures the velocity during a drag, or lets the content coast and
 * spring back. Dragging, the wheel and coasting all ask Overshoot how far a step would pass an
 * end, and differ in what they do with the answer. The change signal is raised only from the late
 * update, by comparing positions between frames.
 */
#include "Engine/Ui/ScrollRect.h"

#include "Engine/Core/Time.h"

namespace Engine {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.135f;
constexpr float kRestSpeed = 5;    // units a second
constexpr float kSpringRate = 14;  // of the way back from past an end, a second
constexpr float kWheelStep = 130;  // units a notch
constexpr float kStretchiness = 0.55f;
constexpr float kVelocitySmoothing = 15;  // a second

/// How far content follows a pull past its end: less and less, and never a whole viewport.
float Stretch(float pull, float viewLength) {
    // In a viewport of 500, a pull of 100 moves the content 55 / 1.11 = 49.5, and a pull of 1000
    // moves it 550 / 2.1 = 262.
    return pull * kStretchiness / (1 + std::abs(pull) * kStretchiness / std::max(viewLength, 1.0f));
}

}  // namespace

REGISTER_COMPONENT(ScrollRect);

void ScrollRect::Describe(Fields<ScrollRect>& fields) {
    fields.Add("Content", &ScrollRect::Content)
        .Add("Viewport", &ScrollRect::m_viewport)
        .Add("Horizontal", &ScrollRect::Horizontal)
        .Add("Vertical", &ScrollRect::Vertical)
        .Add("Inertia", &ScrollRect::Inertia)
        .Add("Movement", &ScrollRect::MovementType);
}

Rect ScrollRect::ContentBounds() const {
    const Rect content = Content->RectIn(Viewport().Self());
    // Content that is too short is padded on the side away from its pivot: 300 units in a viewport
    // of 500 with the pivot at the top gain 200 below, and so rest against the top.
    const Vec2 lack = glm::max(Viewport().Size() - content.Size(), Vec2(0));
    return {content.Min - lack * Content->Pivot(), content.Max + lack * (1.0f - Content->Pivot())};
}

Vec2 ScrollRect::Overshoot(Vec2 step) const {
    constexpr float kRoundingError = 0.01f;
    if (MovementType == Movement::Unrestricted)
        return Vec2(0);
    const Rect view = Viewport().LocalRect();
    const Rect content = ContentBounds();
    // Negative when the content must go back left or down, positive for right or up. At most one
    // of the two terms is not zero on an axis, because the bounds are never smaller than the
    // viewport.
    const Vec2 back =
        glm::min(view.Min - content.Min - step, Vec2(0)) + glm::max(view.Max - content.Max - step, Vec2(0));
    return back * Axes() * glm::step(kRoundingError, glm::abs(back));
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Rect content = ContentBounds();
    const Vec2 hidden = content.Size() - Viewport().Size();
    // Content that fits has nothing hidden, and the lower limit of 1 avoids dividing by zero.
    return (Viewport().LocalRect().Min - content.Min) / glm::max(hidden, Vec2(1));
}

void ScrollRect::SetNormalized(int axis, float position) {
    // A NaN would stay in the content's position through every later sum.
    if (!std::isfinite(position))
        return;
    const Rect content = ContentBounds();
    // The inverse of NormalizedPosition. With 1500 units in a viewport of 500, position 1 puts the
    // content's bottom 1000 below the viewport's, which lines up their tops.
    const Vec2 wanted = Viewport().LocalRect().Min - position * (content.Size() - Viewport().Size());
    Vec2 step;
    step[axis] = (wanted - content.Min)[axis];
    Content->SetAnchoredPosition(Content->AnchoredPosition() + step);
    Velocity[axis] = 0;
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    m_dragging = true;
    // The pointer's place before this event's movement, so the first drag step includes that
    // movement.
    m_grabbedAt = Viewport().ScreenToLocal(event.Position - event.Delta);
    m_contentAtGrab = Content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!m_dragging)
        return;
    // Worked out from the grab and not from the last step, so the stretch is not applied to
    // content already stretched.
    Vec2 position = m_contentAtGrab + (Viewport().ScreenToLocal(event.Position) - m_grabbedAt) * Axes();
    const Vec2 back = Overshoot(position - Content->AnchoredPosition());
    // First back to the end, then past it again by the stretched amount: a pull of 100 past the
    // end of a viewport of 500 shows as 49.5.
    position += back;
    if (MovementType == Movement::Elastic)
        position -= Vec2(Stretch(back.x, Viewport().Width()), Stretch(back.y, Viewport().Height()));
    Content->SetAnchoredPosition(position);
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    const Vec2 step = (Vertical ? Vec2(0, -1) : Vec2(1, 0)) * Axes() * event.Wheel * kWheelStep;
    // Otherwise the content would go on coasting on top of the wheel's step.
    StopMovement();
    Content->SetAnchoredPosition(Content->AnchoredPosition() + step + Overshoot(step));
}

void ScrollRect::OnLateUpdate() {
    const float seconds = Time::Delta();
    if (!Content || seconds <= 0)
        return;
    // Blending the measured speed into the old one, by a quarter at 60 frames a second, keeps a
    // single uneven frame from deciding the throw.
    if (m_dragging)
        Velocity =
            Lerp(Velocity, (Content->AnchoredPosition() - m_lastPosition) / seconds, kVelocitySmoothing * seconds);
    else
        Coast(seconds);
    if (std::exchange(m_lastPosition, Content->AnchoredPosition()) != Content->AnchoredPosition())
        OnValueChanged(NormalizedPosition());
}

void ScrollRect::Coast(float seconds) {
    // The power makes the slowdown independent of the frame rate. Without inertia the speed is
    // zero, but the spring below still works.
    Velocity *= Inertia ? std::pow(kSpeedLeftAfterASecond, seconds) : 0;
    if (glm::length(Velocity) < kRestSpeed)
        StopMovement();
    Vec2 step = Velocity * Axes() * seconds;
    const Vec2 back = Overshoot(step);
    for (const int axis : {0, 1}) {
        if (back[axis] == 0)
            continue;
        const bool snaps = MovementType == Movement::Clamped || std::abs(back[axis]) < 1;
        // At 60 frames a second the spring covers 1 - exp(-14 / 60), about 0.21 of the way, in a
        // frame. The last unit is covered at once, since the curve alone would never arrive.
        const float spring = snaps ? 1 : 1 - std::exp(-kSpringRate * seconds);
        step[axis] += back[axis] * spring;
        Velocity[axis] *= 1 - spring;
    }
    if (step != Vec2(0))
        Content->SetAnchoredPosition(Content->AnchoredPosition() + step);
}

void ScrollRect::OnDisable() {
    // A drag cut off by disabling must not still count as one when the component is enabled again.
    m_dragging = false;
    StopMovement();
}

}  // namespace Engine
