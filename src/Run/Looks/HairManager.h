#pragma once

#include "Run/Looks/MaterialManager.h"

/// The run's hair colour, and the materials of each colour. Colour ids count from 1, or from 1001.
class HairManager : public Engine::Component {
public:
    using MaterialPtr = std::shared_ptr<Engine::Material>;

    static inline Ref<HairManager> Instance;

    std::vector<MaterialPtr> HairColorMaterials;        // the trail
    std::vector<MaterialPtr> groundHairColorMaterials;  // pickups
    std::vector<MaterialPtr> HeadHairColorMaterials;

    static void Describe(Engine::Fields<HairManager>& fields);

    int CurrentHairColorId() const { return m_currentHairColorId; }
    void SetCurrentHairColorId(int colorId) { SetHairColor(colorId, false); }
    /// Recolours the runner, unless she has that colour already and it is not forced.
    void SetHairColor(int colorId, bool isForce);
    void SetHairColorByScorllEnd(int colorId, bool isForce) { SetHairColor(colorId, isForce); }

    MaterialPtr GetMaterialByColorId(int colorId) const;
    MaterialPtr GetGroundMaterialByColorId(int colorId) const;
    MaterialPtr GetHeadHairMaterialByColorId(int colorId) const;

    /// Starts the group's colours flowing, and switches multicolour off when its time is up. Replaces an earlier flow.
    void TryScrollHairMatOffset(const ScrollMulticolorHairMaterialType& group);

private:
    void OnCreate() override { Instance = this; }
    Engine::Routine Scroll(ScrollMulticolorHairMaterialType group);

    int m_currentHairColorId = 0;
    Engine::RoutineHandle m_scroll;
};
