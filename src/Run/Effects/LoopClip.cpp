/*
 * Tweens a clip value that lives in the renderer's shared material, so whatever else uses that
 * material changes too. GOLoop starts from the present value, not from `from`, so a fresh start
 * needs materialReset first.
 */
#include "Run/Effects/LoopClip.h"

#include "Engine/Render/Drawable.h"

REGISTER_COMPONENT(LoopClip);

namespace {

constexpr const char* kClip = "_Clip";
constexpr float kLoopSeconds = 8.3f;
constexpr float kSettleSeconds = 0.5f;
constexpr double kNotch = 0.3;

}  // namespace

void LoopClip::Describe(Engine::Fields<LoopClip>& fields) {
    fields.Add("renderer", &LoopClip::renderer).Add("from", &LoopClip::from).Add("to", &LoopClip::to);
}

void LoopClip::materialReset() {
    if (renderer)
        renderer->SharedMaterial()->SetFloat(kClip, from);
}

void LoopClip::GOLoop(Callback<> done) {
    m_loop = MoveClip(to, kLoopSeconds).OnComplete(this, std::move(done));
}

void LoopClip::StopLoop() {
    // Killed first, so that two tweens do not write the same value.
    m_loop.Kill();
    const double beyondNotch = std::fmod(Clip(), kNotch);
    // From a clip of 0.7, the remainder past the notch is 0.1, and the target is 0.7 - 0.1 - 0.3 =
    // 0.3.
    if (Clip() != from && beyondNotch != 0)
        MoveClip(static_cast<float>(Clip() - beyondNotch - kNotch), kSettleSeconds);
}

float LoopClip::Clip() const {
    return renderer->SharedMaterial()->GetFloat(kClip);
}

Engine::Tween LoopClip::MoveClip(float target, float seconds) {
    const auto show = [material = renderer->SharedMaterial()](float clip) { material->SetFloat(kClip, clip); };
    return Engine::Tween::Value(this, Clip(), target, seconds, show).SetEase(Engine::Ease::Linear);
}
