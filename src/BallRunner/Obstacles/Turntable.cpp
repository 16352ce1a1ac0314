/*
 * Shows one of the wheel's two looks, spins it at a random speed, and plays the effects of the
 * slice that is hit. The choice of look in the first frame also decides which rotater StopRotate
 * acts on. Slices hold no link to the wheel; each one plays its own particles and flash when told
 * to.
 */
#include "BallRunner/Obstacles/Turntable.h"

#include "BallRunner/BallChannels.h"
#include "BallRunner/CMCamera.h"
#include "BallRunner/CameraMgr.h"
#include "BallRunner/Rotater.h"
#include "Engine/Animation/VirtualCamera.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/ParticleSystem.h"

REGISTER_COMPONENT(Turntable);
REGISTER_COMPONENT(TurntableFan);

namespace {

constexpr float kSlowestSpin = 0.85f;
constexpr float kFastestSpin = 1.5f;
constexpr float kNearClip = 2;

}  // namespace

void Turntable::Describe(Engine::Fields<Turntable>& fields) {
    fields.Add("NormalTurntableGo", &Turntable::NormalTurntableGo).Add("NewTurntableGo", &Turntable::NewTurntableGo);
}

void Turntable::OnFirstFrame() {
    const bool isNew = BallChannels::HasNewScene();
    NormalTurntableGo->SetActive(!isNew);
    NewTurntableGo->SetActive(isNew);
    // Set here and nowhere else, so StopRotate must not be called before the first frame has run.
    m_rotate = (isNew ? NewTurntableGo : NormalTurntableGo)->Require("chassis").Require<Rotater>();
    m_rotate->AddRotateSpeed(Engine::Random::Range(kSlowestSpin, kFastestSpin));
}

void Turntable::SetActive(bool active) {
    Self().SetActive(active);
    // Showing the wheel also changes the main shot's near clip; hiding it does not put the old
    // value back.
    if (active)
        CameraMgr::Instance().CmCamera()->Shot().NearClip = kNearClip;
}

void Turntable::StopRotate() {
    m_rotate->Stop();
}

void TurntableFan::Describe(Engine::Fields<TurntableFan>& fields) {
    fields.Add("Mul", &TurntableFan::Mul)
        .Add("DamuzhiGo", &TurntableFan::DamuzhiGo)
        .Add("FlashGo", &TurntableFan::FlashGo);
}

void TurntableFan::Play() {
    const Ref<Engine::ParticleSystem> cheer = DamuzhiGo->GetBelow<Engine::ParticleSystem>();
    // A slice without particles logs the error and leaves its flash as it was.
    if (!cheer)
        return Engine::Log::Error("particleSystem == null!!!");
    cheer->Play();
    FlashGo->SetActive(true);
}
