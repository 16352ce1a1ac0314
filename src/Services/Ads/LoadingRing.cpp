/*
 * Reads "_Offset" and "_Reverse" from its own material late in the frame, after ordinary updates
 * had their chance to change them, and turns them into the image's fill.
 */
#include "Services/Ads/LoadingRing.h"

#include "Engine/Render/Material.h"
#include "Engine/Ui/Image.h"

REGISTER_COMPONENT(LoadingRing);

namespace {

// The range of "_Offset".
constexpr float kSweepStart = -0.3f;
constexpr float kSweepEnd = 0.6f;

}  // namespace

void LoadingRing::OnLoaded() {
    m_material = std::make_shared<Engine::Material>();
}

void LoadingRing::OnLateUpdate() {
    using Fill = Engine::Image::Fill;
    // Clamped and eased: -0.3 or less gives 0, 0.15 gives 0.5, and 0.6 or more gives 1.
    const float swept = glm::smoothstep(kSweepStart, kSweepEnd, m_material->GetFloat("_Offset"));
    const bool isEmptying = m_material->GetFloat("_Reverse") != 0;

    auto& image = Self().Require<Engine::Image>();
    image.FillFrom = isEmptying ? Fill::Anticlockwise : Fill::Clockwise;
    image.FillAmount = isEmptying ? 1 - swept : swept;
}
