/*
 * Grows, cuts and resets the character's hair by passing each order on to the DynamicHair chains
 * below it. Chains searches for them anew on every call, so a chain added later is found without
 * being registered. Growing and spring settings reach hidden chains too, while cutting reaches
 * only active ones. Work on single bones goes through BonesFrom, which starts from the objects in
 * HairRoot.
 */
#include "Run/Hair/Character.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SpringBone.h"
#include "Engine/Animation/SpringCollider.h"
#include "Engine/Input/Input.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/ObjectPoolExtensions.h"
#include "Run/GameManager.h"
#include "Run/Hair/DynamicHair.h"
#include "Run/Hair/HairNode.h"

using Engine::Search;

REGISTER_COMPONENT(Character);

namespace {

constexpr int kPreviewSegments = 6;
// The count that InitializeHair asks each chain to cut, so it must not be smaller than the longest
// hair.
constexpr int kWholeHair = 1010;

/// The bones that have children, from `first` down the line of first children.
std::vector<Ref<Object>> BonesFrom(Object& first) {
    std::vector<Ref<Object>> bones;
    // The last bone has no children and is left out: for A, B and C in a line the result is A and
    // B. Callers can therefore rely on each bone having a first child.
    for (Object* bone = &first; bone->ChildCount() > 0 && DynamicHair::IsBone(*bone); bone = &bone->Child(0))
        bones.emplace_back(bone);
    return bones;
}

}  // namespace

void Character::Describe(Engine::Fields<Character>& fields) {
    fields.Add("CurrentPlayerScene", &Character::CurrentPlayerScene)
        .Add("HairRoot", &Character::HairRoot)
        .Add("BoneRoot", &Character::BoneRoot)
        .Add("DecorateItem", &Character::DecorateItem);
}

// While double hair is on, a count of 3 adds 6 segments to each chain. Hidden chains grow as well,
// so they have the added length when they are shown.
void Character::ExecuteAddHair(int count) {
    const int segments = GameManager::Instance().IsDoubleHair() ? Engine::ToInt(count * 2.0) : count;
    for (const Ref<DynamicHair>& chain : Chains(Search::All))
        chain->AddHair(segments);
}

void Character::ExecuteCutHair(int count) {
    for (const Ref<DynamicHair>& chain : Chains(Search::ActiveOnly))
        chain->CutHair(count);
}

void Character::InitializeHair() {
    ExecuteCutHair(kWholeHair);
}

// Scales the bones along x only: 1 is their full length and 0 folds them up. Each root needs a
// child and a grandchild, where the walk begins.
void Character::InitHairLength(float length) {
    for (const Ref<Object>& root : HairRoot) {
        for (const Ref<Object>& bone : BonesFrom(root->Child(0).Child(0)))
            bone->SetLocalScale({length, 1, 1});
    }
    // At zero the chains must also be told to forget their length, because scaling the bones does
    // not change what they have counted. Other lengths leave that count alone.
    if (length != 0)
        return;
    for (const Ref<DynamicHair>& chain : Chains(Search::All))
        chain->SetHairLengthToZero();
}

void Character::SetHairProperties(float damping, float elasticity, float stiffness) {
    for (const Ref<DynamicHair>& chain : Chains(Search::All)) {
        Engine::SpringBone& spring = chain->Spring();
        spring.Damping = damping;
        spring.Elasticity = elasticity;
        spring.Stiffness = stiffness;
        // Reset comes last so that it runs with all three new values in place.
        spring.Reset();
    }
}

// Each call appends to the lists, so a collider should be added just once.
void Character::AddColliderToDynamic(Engine::SpringCollider& collider) {
    for (const Ref<DynamicHair>& chain : Chains(Search::All))
        chain->Spring().Colliders.emplace_back(collider);
}

// Goes down to the tip first, so decorations are made from the tip back to the given bone, and
// every second one is hidden. In a line of three bones the tip is shown, the middle hidden and the
// first shown. The count runs on between calls, so the next line would begin with a hidden one.
void Character::CreateDecorate(Object& bone) {
    if (bone.ChildCount() > 0)
        CreateDecorate(bone.Child(0));
    ObjectPoolExtensions::Spawn(*DecorateItem, bone)->SetActive(++m_decorationCount % 2 == 1);
}

void Character::AddHairNode() {
    for (const Ref<Object>& root : HairRoot) {
        // The node goes on the child of each bone, so the tip gets one too while the first bone
        // does not. The walk starts one level higher than in InitHairLength.
        for (const Ref<Object>& bone : BonesFrom(root->Child(0)))
            bone->Child(0).Add<HairNode>();
    }
}

void Character::PlayAnim(std::string_view trigger) {
    // Inactive objects are searched too, but an Animator must exist somewhere below the character.
    Self().GetBelow<Engine::Animator>(Search::All)->SetTrigger(trigger);
}

void Character::OnCreate() {
    GameLog::Error("dynamicHairs{}", Chains(Search::ActiveOnly).size());
}

// Only a character in the UI scene grows hair by itself; elsewhere the length comes from calls
// made from outside.
void Character::OnFirstFrame() {
    if (CurrentPlayerScene != EPlyaerScene::UI)
        return;
    GameLog::Error("CharacterStart ");
    StartRoutine(GrowPreviewHair());
}

void Character::OnUpdate() {
    if (Engine::Input::DeveloperKeyPressed(Engine::Key::Space))
        ExecuteAddHair(1);
}

std::vector<Ref<DynamicHair>> Character::Chains(Search search) const {
    return Self().GetAllBelow<DynamicHair>(search);
}

// Adds one segment per frame, so the preview hair grows visibly over six frames instead of
// appearing at once.
Engine::Routine Character::GrowPreviewHair() {
    for (int segment = 0; segment < kPreviewSegments; ++segment) {
        ExecuteAddHair(1);
        co_await Engine::NextFrame();
    }
}
