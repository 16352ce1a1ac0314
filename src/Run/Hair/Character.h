#pragma once

#include "Framework/Framework.h"

#include <string_view>
#include <vector>

namespace Engine {
class SpringCollider;
class SpringPlane;
}  // namespace Engine

class DynamicHair;

enum class EPlyaerScene { Ingame, UI, Other };

/// The root of a character model. All that grows or cuts her hair comes through here, and reaches every chain at once.
class Character : public Engine::Component {
public:
    EPlyaerScene CurrentPlayerScene = EPlyaerScene::Ingame;
    std::vector<Ref<Object>> HairRoot;  // the parents of the chains
    Ref<Object> BoneRoot;
    Engine::Template DecorateItem;

    static void Describe(Engine::Fields<Character>& fields);

    /// Twice as many during double hair.
    void ExecuteAddHair(int count);
    void ExecuteCutHair(int count);
    /// Cuts it all off.
    void InitializeHair();
    /// Stretches every segment by `length`; 0 leaves no hair.
    void InitHairLength(float length);

    void SetHairProperties(float damping, float elasticity, float stiffness);
    void AddColliderToDynamic(Engine::SpringCollider& collider);
    /// The chains keep the one ground that they were made with.
    void AddColliderToDynamic(Engine::SpringPlane&) {}

    /// Hangs a `DecorateItem` on every bone from `BoneRoot` down, and shows every other one.
    void CreateDecorate() { CreateDecorate(*BoneRoot); }
    void AddHairNode();
    void PlayAnim(std::string_view trigger);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    std::vector<Ref<DynamicHair>> Chains(Engine::Search search) const;
    void CreateDecorate(Object& bone);
    Engine::Routine GrowPreviewHair();

    int m_decorationCount = 0;
};
