/*
 * Keeps a chain of bones and the index of the last one that shows, and changes the length by
 * scaling bones, not by making or destroying them. OnLoaded gathers the bones once; AddHair then
 * walks the index up and CutHair walks it down. HideAllChild does not call CutHair itself but goes
 * through the character, so that the other chains are cut along with this one.
 */
#include "Run/Hair/DynamicHair.h"

#include "Engine/Animation/SpringBone.h"
#include "Framework/Core/GameLog.h"
#include "Run/CMCameraManager.h"
#include "Run/Hair/Character.h"
#include "Run/PlayerController.h"

REGISTER_COMPONENT(DynamicHair);

namespace {

constexpr int kLongHair = 21;  // segments, from which on the camera backs off
constexpr float kCameraStep = 0.02f;
constexpr float kFarthestCamera = 21;

/// A cut bone is the new tip of her hair, and keeps its own ornaments there. The bone after it now lies on the same
/// spot, so its ornaments go.
void HideOrnamentsBeyond(const Object& bone) {
    if (bone.ChildCount() != 2 || !bone.Child(0).IsActive())
        return;
    for (const Ref<Object>& holder : bone.Child(0).Children()) {
        if (!holder->IsActive() || holder->Name().find("Decorate") == std::string::npos)
            continue;
        for (const Ref<Object>& ornament : holder->Children())
            ornament->SetActive(false);
    }
}

}  // namespace

void DynamicHair::OnLoaded() {
    Self().ForEachBelow([this](Object& object) {
        if (IsBone(object))
            m_bones.emplace_back(object);
    });
}

Engine::SpringBone& DynamicHair::Spring() const {
    return Self().Require<Engine::SpringBone>();
}

void DynamicHair::AddHair(int count) {
    // Bone 0 is left alone, so the length stops one short of the number of bones. With 5 bones and
    // a length of 3, adding 3 shows bone 4 and drops the other two.
    for (; count > 0 && m_length + 1 < std::ssize(m_bones); --count) {
        Object& bone = *m_bones[++m_length];
        bone.SetLocalScale(1);
        if (IsColliderNode())
            bone.SetActive(true);
        MakeRoomInPicture();
    }
}

void DynamicHair::CutHair(int count) {
    for (; count > 0 && m_length > 0; --count) {
        Object& bone = *m_bones[m_length--];
        // The bones follow one another along x, so a scale of 0 there pulls all the later ones
        // onto this spot.
        bone.SetLocalScale({0, 1, 1});
        HideOrnamentsBeyond(bone);
    }
}

void DynamicHair::HideAllChild(const Object& bone) {
    const auto found = std::ranges::find(m_bones, &bone, &Ref<Object>::Get);
    // With a length of 10 and bone 4 met, 6 are cut and bone 4 is the last to show.
    if (found != m_bones.end() && IsColliderNode())
        PlayerController::Instance->CharacterSc->ExecuteCutHair(m_length - static_cast<int>(found - m_bones.begin()));
}

void DynamicHair::HideAllChild() {
    GameLog::Error("当前法术{}", m_length);
    if (m_length > 0)
        PlayerController::Instance->CharacterSc->ExecuteCutHair(m_length);
    else
        GameLog::Error("秃");
}

bool DynamicHair::IsColliderNode() const {
    const Ref<Object> parent = Self().Parent();
    return parent && parent->Name() == "BoneFollower";
}

void DynamicHair::MakeRoomInPicture() const {
    const Ref<CMCameraManager> cameras = CMCameraManager::Instance;
    // Tested before the step, so the distance can end just past the limit: at 21 it still goes to
    // 21.02.
    if (m_length >= kLongHair && cameras && cameras->RoadCameraDistance() <= kFarthestCamera)
        cameras->SetRoadCameraDistrance(false, cameras->RoadCameraDistance() + kCameraStep);
}
