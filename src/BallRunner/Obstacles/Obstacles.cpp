/*
 * Recolours sound points and blocks to match the last colour show, and fits trigger boxes to the
 * length they must cover. The colouring reads everything from ModifyColorManager, so its instance
 * must exist before a ChangeMatColor call.
 */
#include "BallRunner/Obstacles/Obstacles.h"

#include "BallRunner/ModifyColorManager.h"
#include "BallRunner/Themes/ModifyColor.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/MeshRenderer.h"

REGISTER_COMPONENT(SoundPoint);
REGISTER_COMPONENT(ObsBlock);
REGISTER_COMPONENT(Rampway);
REGISTER_COMPONENT(SpeedUp);
REGISTER_COMPONENT(RoadFall);
REGISTER_COMPONENT(HamA);

namespace {

// Writes the colour into the manager's own material, not a copy, and then hands that material to
// the obstacle's renderer.
void DressForShow(const Object& obstacle, const Engine::MaterialPtr& material, const ModifyColor& colors) {
    material->SetColor("_Color", colors.ColorOf(ModifyColorManager::Instance->LastColorIndexInChangeColorShow));
    obstacle.GetBelow<Engine::MeshRenderer>()->SetMaterial(material);
}

}  // namespace

void SoundPoint::ChangeMatColor() {
    const ModifyColorManager& themes = *ModifyColorManager::Instance;
    DressForShow(Self(), themes.SoundPointMat, *themes.SoundPoint2ModifyColor);
}

void ObsBlock::ChangeMatColor() {
    const ModifyColorManager& themes = *ModifyColorManager::Instance;
    // Look 1 matches neither test and keeps its material.
    if (ObsBlockNum == 2)
        DressForShow(Self(), themes.ObsBlock2Mat, *themes.ObsBlock2ModifyColor);
    else if (ObsBlockNum == 3)
        DressForShow(Self(), themes.ObsBlock3Mat, *themes.ObsBlock3ModifyColor);
}

void Rampway::Describe(Engine::Fields<Rampway>& fields) {
    fields.Add("Angle", &Rampway::Angle).Add("Length", &Rampway::Length);
}

void RoadFall::ChangeCollider(float length, float offset) {
    Engine::BoxCollider& box = Self().Require<Engine::BoxCollider>();
    // The box runs from -offset to length - offset: length 10 and offset 2 give a centre of 3 and
    // a span from -2 to 8.
    box.Center.z = length / 2 - offset;
    box.Size.z = length;
    box.Reshape();
}

void HamA::SetHamBCount(int count) {
    constexpr int kCoveredAlready = 4;
    // Up to four need no stretching. A count of 7 adds 3 to the size and moves the centre back
    // 1.5, so the +z face stays put and the -z face moves out by 3. The growth is added to the
    // present size, so repeated calls add up.
    const float growth = std::max(count - kCoveredAlready, 0);
    Engine::BoxCollider& box = Self().Require<Engine::BoxCollider>();
    box.Size.z += growth;
    box.Center.z -= growth / 2;
    box.Reshape();
}
