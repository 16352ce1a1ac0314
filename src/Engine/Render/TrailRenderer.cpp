/*
 * Records where its object has been, newest point first, and drops points once they reach their
 * age limit. Points and m_births match index by index, so whatever changes one must change the
 * other.
 */
#include "Engine/Render/TrailRenderer.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"

namespace Engine {
namespace {

constexpr float kLeastStep = 0.01f;

}  // namespace

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Inherit<LineRenderer>().Add("Time", &TrailRenderer::Time);
}

void TrailRenderer::Clear() {
    Points.clear();
    m_births.clear();
}

void TrailRenderer::OnEnable() {
    LineRenderer::OnEnable();
    // The points are stored as world positions. Clearing them keeps a trail that is enabled again
    // from reaching back to where it was last.
    WorldSpace = true;
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    const double now = Time::Now();
    if (Points.empty() || glm::distance(Points.front(), Self().Position()) > kLeastStep) {
        Points.insert(Points.begin(), Self().Position());
        m_births.insert(m_births.begin(), now);
    }
    // The oldest are at the back, so the loop can stop at the first that is young enough. An
    // object at rest loses its last point too and gets a new one at the next update.
    while (!m_births.empty() && now - m_births.back() >= Time) {
        Points.pop_back();
        m_births.pop_back();
    }
}

}  // namespace Engine
