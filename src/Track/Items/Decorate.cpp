/*
 * Starts one type's particles and flags, then marks hair bones that touch the trigger with the
 * ornament of that type. `InitDecorate` has to run first, since it sets the type that later
 * contacts read. The ornament is found by name, so the holder's children must be called what
 * `NameOf` returns.
 */
#include "Track/Items/Decorate.h"

#include "Data/ConstData.h"
#include "Engine/Physics/Collider.h"
#include "Framework/Core/GameLog.h"

REGISTER_COMPONENT(Decorate);

void Decorate::SerializableDic::Describe(Engine::Fields<SerializableDic>& fields) {
    fields.Add("Type", &SerializableDic::Type)
        .Add("ParticleSystem", &SerializableDic::ParticleSystem)
        .Add("FlagGo", &SerializableDic::FlagGo);
}

std::string_view Decorate::NameOf(EDecorateType type) {
    switch (type) {
    case EDecorateType::Heart: return "Heart";
    case EDecorateType::Flower: return "Flower";
    case EDecorateType::Star: return "Star";
    }
    return {};
}

// `try_emplace` keeps an entry that is already there, so running this again for a reused object
// changes nothing.
void Decorate::InitDic() {
    for (const SerializableDic& entry : Decorates)
        DecorateDic.try_emplace(entry.Type, entry.ParticleSystem);
}

void Decorate::InitDecorate(EDecorateType type) {
    InitDic();
    GameLog::Error(NameOf(type));
    DecorateType = type;
    if (const auto particles = DecorateDic.find(type); particles != DecorateDic.end())
        particles->second->Play();
    for (const SerializableDic& entry : Decorates)
        entry.FlagGo->SetActive(entry.Type == type);
}

void Decorate::OnContactBegin(Engine::Collider& other) {
    // A bone's first child is the next bone, and its second holds the ornaments. A cut bone is scaled to nothing.
    const Object& bone = other.Self();
    // An x scale other than 1 marks a cut bone, and a bone without exactly two children has no
    // ornament holder.
    if (bone.Tag() != ConstData::HairBoneTag || bone.ChildCount() != 2 || bone.LocalScale().x != 1 ||
        !bone.Child(1).IsActive())
        return;
    const Object& holder = bone.Child(1);
    // Whatever hangs there is hidden first, so a bone passing a Heart and then a Star ends with
    // the Star alone.
    if (!CheckIsCanShow(holder))
        HideAllChildren(holder);
    holder.Require(NameOf(DecorateType)).SetActive(true);
}

bool Decorate::CheckIsCanShow(const Object& parent) {
    return std::ranges::none_of(parent.Children(), [](const Ref<Object>& child) { return child->IsActive(); });
}

void Decorate::HideAllChildren(const Object& parent) {
    for (const Ref<Object>& child : parent.Children())
        child->SetActive(false);
}
