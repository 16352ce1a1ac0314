/*
 * Sorts contacts by tag into a cut at one hair bone or a cut of all the hair. Both paths give the
 * vibration, sound and snippets, and bring the score into line with the hair that is left.
 */
#include "Track/Items/SawColldierDecide.h"

#include "Data/ConstData.h"
#include "Data/SoundTagType.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/Core/ObjectPoolExtensions.h"
#include "Framework/Core/SoundManager.h"
#include "Framework/Core/Vibration.h"
#include "Run/CMCameraManager.h"
#include "Run/GameManager.h"
#include "Run/Hair/Character.h"
#include "Run/Hair/DynamicHair.h"
#include "Run/Looks/HairManager.h"
#include "Run/PlayerController.h"
#include "Track/SpawnItem.h"

REGISTER_COMPONENT(SawColldierDecide);

namespace {

constexpr int kVibrationMs = 80;
constexpr float kSnippetSeconds = 3;

}  // namespace

void SawColldierDecide::OnContactBegin(Engine::Collider& other) {
    if (other.Self().Tag() == ConstData::HairBoneTag)
        CutAtBone(other.Self());
    else if (other.Self().Tag() == ConstData::PlayerTag)
        CutAll(other.Self());
}

// The recursion follows first children only, down to a bone that has none. The x scale of 0 is
// also what keeps `Decorate` from hanging an ornament on a cut bone.
void SawColldierDecide::CutAllChildHair(Object& bone) {
    bone.SetLocalScale({0, 1, 1});
    if (bone.ChildCount() > 0)
        CutAllChildHair(bone.Child(0));
}

void SawColldierDecide::CutAtBone(Object& bone) {
    Snip();
    ShowSnippets(bone.Position());
    if (const Ref<DynamicHair> hair = bone.GetAbove<DynamicHair>()) {
        hair->HideAllChild(bone);
        // The length is read after `HideAllChild`, so the score is worked out from the hair's
        // state after the cut.
        GameManager::Instance().SetScore(hair->GetCurrentLength() * ConstData::SingleHairScore);
    }
}

void SawColldierDecide::CutAll(Object& body) {
    CMCameraManager::Instance->SetRoadCameraDistrance(true, CMCameraManager::kNearestDistance);
    Snip();
    if (const Ref<DynamicHair> hair = PlayerController::Instance->Self().GetBelow<DynamicHair>()) {
        // The whole current length is handed over as the amount to cut, which is why the score
        // then goes straight to 0.
        PlayerController::Instance->CharacterSc->ExecuteCutHair(hair->GetCurrentLength());
        ShowSnippets(body.Position());
        GameManager::Instance().SetScore(0);
    }
}

void SawColldierDecide::Snip() {
    Vibration::Vibrate(kVibrationMs);
    SoundManager::Instance().PlaySound(SoundTagType::CutHair);
}

void SawColldierDecide::ShowSnippets(Vec3 position) {
    const Ref<Object> original = SpawnItem::Instance->GetEntityByEItemType(EItemType::HairEffect);
    // Without a prototype for the effect the cut still counts; only the snippets are left out.
    if (!original)
        return;
    const Ref<Object> effect = ObjectPoolExtensions::Spawn(*original, position, Engine::FromEuler({0, 180, 0}));
    const HairManager& hair = *HairManager::Instance;
    // A pooled effect may carry the colour of an earlier cut, so it is given the current hair's
    // material each time.
    effect->Require<Engine::ParticleSystem>().SetMaterial(hair.GetMaterialByColorId(hair.CurrentHairColorId()));
    ObjectPoolExtensions::RecycleDelay(effect, kSnippetSeconds);
}
