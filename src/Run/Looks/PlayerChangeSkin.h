#pragma once

#include "Data/EStoreType.h"
#include "Framework/Framework.h"

#include <vector>

namespace Engine {
class MeshRenderer;
}

/// Dresses a character model: shows one child of each container by the look's id, and colours skin and hair.
class PlayerChangeSkin : public Engine::Component {
public:
    /// The screen that the model serves.
    enum class EState { Ingame, Store, Settlement, GetReward };

    EState State = EState::Ingame;
    Ref<Object> ClothesContainer, HairContainer, AccessoriseContainer, WingsContainer;
    std::vector<Ref<Engine::MeshRenderer>> HairTrail;  // all long hair, of every style
    std::vector<Ref<Object>> DefaultHairTrail;
    Ref<Object> PonytailHairTrail, PonytailThickHairTrail;
    std::vector<Ref<Engine::MeshRenderer>> SkincolorFaces, SkincolorBodys;
    Ref<Object> SurfBoardGo;

    static void Describe(Engine::Fields<PlayerChangeSkin>& fields);

    /// Shows the equipped looks.
    void Init();
    /// Shows a look two frames from now.
    void SwitchHairOrSkin(int id, EStoreType type);
    Engine::Routine DelaySwitchHairOrSkin(int id, EStoreType type);
    void ChangeHairColor(int colorId);
    /// Makes the hair on this model's head the one that the run recolours.
    void SetHeadHairObj();
    void SetCurrentClothesActive(bool isActive);

    /// Readies a look for showing, and gives its object. The season may put another in its place.
    Ref<Object> GetObjById(int id, EStoreType type);
    /// The head hair of every style.
    std::vector<Ref<Engine::MeshRenderer>> HairRenderers() const;
    static void HideAllchild(Object& container);
    static void CloseAllChildrenByContainer(Object& container) { HideAllchild(container); }
    /// Fills the references in from the names of the runner's parts.
    void CopyTransform();

private:
    void OnEnable() override;
    void OnFirstFrame() override { Init(); }

    void Show(int id, EStoreType type);
    void ShowHair(int id);
    void ShowSkincolor(int id);
    void ShowTrailOf(int hairId);
    Ref<Object> PrepareOutfit(int id);
    Ref<Object> FindOutfit(int id) const;
    bool DressesForChristmas() const;

    Ref<Object> m_hair;
};
