/*
 * Shows the coming theme on a gate and its shards, and gives it to the whole scene when the gate
 * is broken. Init has to follow CalculateNextColors, which picks the theme, and come before
 * SetColor, which applies it.
 */
#include "BallRunner/Obstacles/ChangeColorShow.h"

#include "BallRunner/ModifyColorManager.h"
#include "BallRunner/PlayerMgr.h"
#include "BallRunner/Themes/ModifyColor.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/ParticleSystem.h"

REGISTER_COMPONENT(ChangeColorShow);

void ChangeColorShow::Describe(Engine::Fields<ChangeColorShow>& fields) {
    fields.Add("MeshRenderer", &ChangeColorShow::MeshRenderer)
        .Add("BoardGo", &ChangeColorShow::BoardGo)
        .Add("BrokenEffect", &ChangeColorShow::BrokenEffect)
        .Add("BrokeEffectArr", &ChangeColorShow::BrokeEffectArr);
}

void ChangeColorShow::Init() {
    const ModifyColorManager& themes = *ModifyColorManager::Instance;
    // Copied, because a later show may pick its own theme before the ball reaches this gate.
    m_changeColorIndex = themes.LastColorIndexInChangeColorShow;
    const Color color = themes.SoundPoint2ModifyColor->ColorOf(m_changeColorIndex);
    MeshRenderer->OwnMaterial()->SetColor("_Color", color);
    for (const Ref<Engine::ParticleSystem>& shards : BrokeEffectArr)
        shards->StartColor = color;
}

void ChangeColorShow::SetColor() {
    // Switched off first, so that the ball cannot set off the same gate twice.
    Self().Require<Engine::BoxCollider>().SetEnabled(false);
    BoardGo->SetActive(false);
    ModifyColorManager::Instance->SetColor(m_changeColorIndex);
    BrokenEffect->Play();
    StartRoutine(CarryShards());
}

/// They keep up with the ball, or it would leave them behind before they were seen.
Engine::Routine ChangeColorShow::CarryShards() {
    constexpr float kSeconds = 1;
    for (float time = 0; time < kSeconds; time += Engine::Time::Delta()) {
        co_await Engine::NextFrame();
        // If the ball is gone the shards stay where they are, but the second still runs out and
        // the routine ends.
        if (const Ref<Player> ball = PlayerMgr::Instance().CurrentPlayer)
            BrokenEffect->Self().Translate(Engine::kForward * ball->ForwardSpeed() * Engine::Time::Delta());
    }
}
