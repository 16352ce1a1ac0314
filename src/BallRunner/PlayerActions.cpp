/*
 * Gives balls their own motion and look. PlayerFly follows the in-air messages that Player sends,
 * PlayerJump bobs between two heights while it is allowed to act, and PlayerBall1 sets a view
 * offset once. The first two share the base's rotater switch; the last is a plain component
 * outside that hierarchy.
 */
#include "BallRunner/PlayerActions.h"

#include "BallRunner/Rotater.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Dispatcher.h"
#include "Engine/Render/Drawable.h"
#include "Framework/Core/EMessageType.h"
#include "Run/GameManager.h"

REGISTER_COMPONENT(PlayerFly);
REGISTER_COMPONENT(PlayerJump);
REGISTER_COMPONENT(PlayerBall1);

void IPlayerAction::Describe(Engine::Fields<IPlayerAction>& fields) {
    fields.Add("Rotater", &IPlayerAction::Rotater);
}

void IPlayerAction::SetRotaterEnable(bool enable) {
    Rotater->SetEnabled(enable);
}

void PlayerFly::Describe(Engine::Fields<PlayerFly>& fields) {
    fields.Inherit<IPlayerAction>().Add("Animator", &PlayerFly::Animator);
}

void PlayerFly::OnFirstFrame() {
    Engine::Dispatcher::AddListener(EMessageType::PlayerInAir, this, [this](const Engine::Message& inAir) {
        Animator->SetFloat("FlySpeed", inAir.As<bool>() ? 2 : 1);
    });
}

void PlayerJump::Describe(Engine::Fields<PlayerJump>& fields) {
    fields.Inherit<IPlayerAction>()
        .Add("HeightMin", &PlayerJump::HeightMin)
        .Add("HeightMax", &PlayerJump::HeightMax)
        .Add("Speed", &PlayerJump::Speed);
}

void PlayerJump::OnUpdate() {
    // Switching the action off leaves m_percent alone, so the object halts in mid-bounce and later
    // goes on from there.
    if (!m_canJump)
        return;
    // The turn comes one update after an end is reached, so m_percent may briefly lie outside 0 to
    // 1. At a Speed of 1, up and down together take about two seconds.
    if (m_percent >= 1)
        m_isUp = false;
    else if (m_percent <= 0)
        m_isUp = true;
    m_percent += (m_isUp ? Speed : -Speed) * Engine::Time::Delta();
    Self().SetLocalPosition(Engine::Lerp(HeightMin, HeightMax, m_percent));
}

void PlayerBall1::Describe(Engine::Fields<PlayerBall1>& fields) {
    fields.Add("MeshRenderer", &PlayerBall1::MeshRenderer);
}

void PlayerBall1::OnFirstFrame() {
    constexpr float kFrontViewOffset = 0.8f;
    // Set once on the shared material, so other renderers using it are affected too, and a later
    // change of IsInGame is not picked up.
    MeshRenderer->SharedMaterial()->SetFloat("_ViewDirYOffset",
                                             GameManager::Instance().IsInGame ? 0 : kFrontViewOffset);
}
