#pragma once

#include "Framework/Framework.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
}

/// The materials that hair takes on together during the multicolour power-up.
struct ScrollMulticolorHairMaterialType {
    int Id = 0;
    std::shared_ptr<Engine::Material> OnRoad;  // pickups and gates
    std::shared_ptr<Engine::Material> OnHead;
    std::shared_ptr<Engine::Material> HairTail;

    static void Describe(Engine::Fields<ScrollMulticolorHairMaterialType>& fields);
};

/// Holds the scene's multicolour groups.
class MaterialManager : public Engine::Component {
public:
    static inline Ref<MaterialManager> Instance;

    std::vector<ScrollMulticolorHairMaterialType> ScrollMulticolorHairMaterialTypes;

    static void Describe(Engine::Fields<MaterialManager>& fields);

    /// Null when there is no such group.
    const ScrollMulticolorHairMaterialType* GetGroupScrollMaterialById(int id) const;
    /// The group of the multicolour power-up; throws when the scene lacks it.
    const ScrollMulticolorHairMaterialType& Multicolor() const;

private:
    void OnCreate() override { Instance = this; }
};
