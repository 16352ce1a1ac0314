#pragma once

#include "Engine/Render/ParticleSystem.h"
#include "Framework/Framework.h"

enum class EDecorateType { Heart = 2001, Flower = 2002, Star = 2003 };

/// A roadside shower of hearts, flowers or stars, which hangs its ornament on the hair that passes through it.
class Decorate : public Engine::Component {
public:
    /// What shows for one type.
    struct SerializableDic {
        EDecorateType Type = EDecorateType::Flower;
        Ref<Engine::ParticleSystem> ParticleSystem;
        Ref<Object> FlagGo;

        static void Describe(Engine::Fields<SerializableDic>& fields);
    };

    EDecorateType DecorateType = EDecorateType::Flower;
    std::vector<SerializableDic> Decorates;
    std::map<EDecorateType, Ref<Engine::ParticleSystem>> DecorateDic;  // the first entry of a type in `Decorates`

    static void Describe(Engine::Fields<Decorate>& fields) { fields.Add("Decorates", &Decorate::Decorates); }

    /// The name of the type's ornament on a hair bone; empty for a code that is no type.
    static std::string_view NameOf(EDecorateType type);

    void InitDic();
    /// Plays the type's particles and shows its flags.
    void InitDecorate(EDecorateType type);
    void OnContactBegin(Engine::Collider& other) override;

    /// True while none of its children shows.
    static bool CheckIsCanShow(const Object& parent);
    static void HideAllChildren(const Object& parent);
};
