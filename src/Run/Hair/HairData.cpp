/*
 * Dresses a pooled lock of hair to match the power-ups of the run, and counts down the time it may
 * lie there. OnCreate subscribes to the two switches; OnEnable then reads their present state,
 * since a lock coming out of the pool may have missed a change.
 */
#include "Run/Hair/HairData.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Render/MeshRenderer.h"
#include "Framework/Core/MyTimer.h"
#include "Framework/Core/ObjectPoolExtensions.h"
#include "Run/GameController.h"
#include "Run/GameManager.h"
#include "Run/Looks/HairManager.h"

REGISTER_COMPONENT(HairData);

namespace {

constexpr float kDoubleHairOutline = 16;
constexpr float kOutlineLinger = 1;  // seconds

}  // namespace

void HairData::Describe(Engine::Fields<HairData>& fields) {
    fields.Add("HairColorId", &HairData::HairColorId).Add("HairRender", &HairData::HairRender);
}

void HairData::SwitchDoubleHairFunc(bool on) {
    Animate(on ? "Open" : "Close");
    if (on)
        return SetOutline(kDoubleHairOutline);

    // The power-up can start again while the outline lingers, so the state is asked for when the
    // timer fires, not now. Otherwise an old timer would wipe the new outline.
    const auto endOutline = [this] {
        if (!GameManager::Instance().IsDoubleHair())
            SetOutline(0);
    };
    MyTimer::GetInstance().StartTimer(kOutlineLinger, kOutlineLinger, {this, endOutline});
}

void HairData::SwitchScrollMulticolor(bool on) {
    const Engine::MaterialPtr material = on ? MaterialManager::Instance->Multicolor().OnRoad
                                            : HairManager::Instance->GetGroundMaterialByColorId(HairColorId);
    for (const Ref<Engine::MeshRenderer>& renderer : HairRender)
        renderer->SetMaterial(material);
}

void HairData::OnCreate() {
    GameManager& run = GameManager::Instance();
    run.SwitchDoubleHiarAct.Add(this, [this](bool on) { SwitchDoubleHairFunc(on); });
    run.SwitchScrollMulticolor.Add(this, [this](bool on) { SwitchScrollMulticolor(on); });
}

void HairData::OnEnable() {
    const GameManager& run = GameManager::Instance();
    if (run.IsDoubleHair())
        SwitchDoubleHairFunc(true);
    else
        SetOutline(0);
    SwitchScrollMulticolor(run.IsScrollMulticolor());
    // A lock that was recycled by OnUpdate comes back with no time left, and would go again at
    // once without this.
    timeLeft = kLifetime;
}

void HairData::OnUpdate() {
    // The countdown stands still while the game is paused or not in play. Without a GameController
    // it runs on.
    if ((GameController::Instance && !GameController::Instance->IsPlay) || GameManager::Instance().PauseGame)
        return;
    timeLeft -= Engine::Time::Delta();
    if (timeLeft <= 0)
        ObjectPoolExtensions::Recycle(Self());
}

void HairData::Animate(std::string_view trigger) {
    if (const Ref<Engine::Animator> animator = Self().GetBelow<Engine::Animator>())
        animator->SetTrigger(trigger);
}

void HairData::SetOutline(float width) {
    for (const Ref<Engine::MeshRenderer>& renderer : HairRender)
        renderer->Properties.SetFloat("_OutlineWidth", width);
}
