#include "Framework/Widgets/SliderControl.h"

#include "Engine/Animation/Ease.h"
#include "Framework/Core/GameLog.h"

namespace ZorvikFramework {

namespace {

constexpr int kLastStop = 4;
constexpr float kSmoothTime = 0.2f;
constexpr float kCloseEnough = 0.01f;

}  // namespace

REGISTER_COMPONENT(SliderControl);

void SliderControl::OnButtonClick(int stop) {
    if (stop >= 0 && stop <= kLastStop)
        m_target = static_cast<float>(stop) / kLastStop;
    else
        GameLog::Error("!!!!!");
    m_isMoving = true;
}

// Halfway between two stops, the lower one wins.
void SliderControl::Snap() {
    m_speed = 0;
    OnButtonClick(Engine::ToInt(std::ceil(Self().Require<Engine::Slider>().Value() * kLastStop - 0.5f)));
}

void SliderControl::OnUpdate() {
    if (!m_isMoving)
        return;
    auto& slider = Self().Require<Engine::Slider>();
    m_isMoving = std::abs(slider.Value() - m_target) >= kCloseEnough;
    // Over so short a way, damping an angle is damping a number.
    slider.SetValue(m_isMoving
                        ? Engine::SmoothDampAngle(slider.Value(), m_target, m_speed, kSmoothTime, Engine::Time::Delta())
                        : m_target);
}

}  // namespace ZorvikFramework
