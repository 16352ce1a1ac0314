#pragma once

#include "Framework/Framework.h"

#include <memory>

namespace Engine {
class Material;
}
namespace ZorvikFramework {
class ModifyColor;
}

/// Gives the ball runner's scene one of its colour themes. A theme is an index into each part's colours.
class ModifyColorManager : public Engine::Component {
public:
    using MaterialPtr = std::shared_ptr<Engine::Material>;

    static constexpr int kThemeCount = 3;
    static inline Ref<ModifyColorManager> Instance;

    std::vector<Ref<ModifyColor>> ModifyColorList;
    Ref<ModifyColor> PlayerModifyColor;
    Ref<ModifyColor> FogModifyColor;
    Ref<ModifyColor> SoundPoint2ModifyColor;
    Ref<ModifyColor> ObsBlock2ModifyColor;
    Ref<ModifyColor> ObsBlock3ModifyColor;

    // The colour show that was built last. What stands behind its gate wears its theme from the start.
    bool ChangeColorByChangeColorShow = false;
    int LastColorIndexInChangeColorShow = 0;
    MaterialPtr SoundPointMat;
    MaterialPtr ObsBlock2Mat;
    MaterialPtr ObsBlock3Mat;

    static void Describe(Engine::Fields<ModifyColorManager>& fields);

    void Register(ModifyColor& part);
    void Unregister(ModifyColor& part);

    int LastColorIndex() const { return m_lastColorIndex; }
    void SetColor(int index);
    void InitObsBlockColor(int index);
    void SetPlayerColorLastIndex();

    /// Picks the theme of the next colour show, and makes its materials.
    void CalculateNextColors();
    /// Any theme but that one.
    static int CalColorNoUse(int lastColorIndex);

private:
    void OnCreate() override;

    MaterialPtr m_soundPointMat;
    MaterialPtr m_obsBlock2Mat;
    MaterialPtr m_obsBlock3Mat;
    int m_lastColorIndex = 0;
};
