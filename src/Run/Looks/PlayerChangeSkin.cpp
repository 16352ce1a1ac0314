/*
 * Dresses the model by turning look ids into child names and switching those children on and off,
 * and colours it by swapping materials on renderers. Outfits, headwear and wings go through Show,
 * which has GetObjById hide the siblings and pick the child, and then activates it. Hair goes
 * through ShowHair, which also carries the present hair material over to the next style. The ids
 * come from DataManager when the model starts, or from SwitchHairOrSkin, whose routine waits
 * before it applies them. m_hair links the calls: it is the style shown last, and the source of
 * the next one's colour.
 */
#include "Run/Looks/PlayerChangeSkin.h"

#include "Data/DataManager.h"
#include "Data/LookTables.h"
#include "Data/SongData.h"
#include "Engine/Render/MeshRenderer.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/SpriteManager.h"
#include "Run/GameManager.h"
#include "Run/Looks/HairManager.h"
#include "Run/PlayerController.h"

using Engine::MaterialPtr;
using Engine::MeshRenderer;

REGISTER_COMPONENT(PlayerChangeSkin);

namespace {

constexpr int kChristmasSceneOutfit = 1011;
constexpr int kChristmasSceneAccessory = 3008;
constexpr int kChristmasSongOutfit = 1013;
constexpr int kChristmasCardType = 1225;
constexpr int kBunchesHair = 2008;
constexpr int kBraidHair = 2010;
constexpr int kBlueHairColor = 1002;
constexpr int kFirstOutfitId = 1000;
constexpr int kSwitchFrames = 2;

// Reports a miss and returns null, so callers have to test the result.
Ref<Object> FindLook(const Object& container, std::string_view name, std::string_view complaint, int id) {
    const Ref<Object> look = container.Find(name);
    if (!look)
        GameLog::Error("{}{}", complaint, id);
    return look;
}

// A null part, or one without a renderer, is passed over, so an outfit need not have both a dress
// and shoes.
void Paint(const Ref<Object>& part, const MaterialPtr& material) {
    if (const Ref<MeshRenderer> renderer = part ? part->Get<MeshRenderer>() : nullptr)
        renderer->SetMaterial(material);
}

// With no current song the answer is no.
bool IsChristmasSong() {
    const SongData* song = GameManager::Instance().CurrentSongData();
    return song && song->CardType == kChristmasCardType;
}

}  // namespace

void PlayerChangeSkin::Describe(Engine::Fields<PlayerChangeSkin>& fields) {
    fields.Add("State", &PlayerChangeSkin::State)
        .Add("ClothesContainer", &PlayerChangeSkin::ClothesContainer)
        .Add("HairContainer", &PlayerChangeSkin::HairContainer)
        .Add("AccessoriseContainer", &PlayerChangeSkin::AccessoriseContainer)
        .Add("WingsContainer", &PlayerChangeSkin::WingsContainer)
        .Add("HairTrail", &PlayerChangeSkin::HairTrail)
        .Add("DefaultHairTrail", &PlayerChangeSkin::DefaultHairTrail)
        .Add("PonytailHairTrail", &PlayerChangeSkin::PonytailHairTrail)
        .Add("PonytailThickHairTrail", &PlayerChangeSkin::PonytailThickHairTrail)
        .Add("SkincolorFaces", &PlayerChangeSkin::SkincolorFaces)
        .Add("SkincolorBodys", &PlayerChangeSkin::SkincolorBodys)
        .Add("SurfBoardGo", &PlayerChangeSkin::SurfBoardGo);
}

// A settlement model reads hair and outfit again each time it is enabled; models of the other
// states take nothing from here.
void PlayerChangeSkin::OnEnable() {
    if (State != EState::Settlement)
        return;
    ShowHair(DataManager::PlayerHairID);
    Show(DataManager::PlayerSkinID, EStoreType::Skin);
}

void PlayerChangeSkin::Init() {
    ShowHair(DataManager::PlayerHairID);
    Show(DataManager::PlayerSkinID, EStoreType::Skin);
    Show(DataManager::PlayerAccessoriseID, EStoreType::Accessories);
    // This goes through the delayed routine, so the skin is coloured two frames after the rest of
    // this method has run.
    SwitchHairOrSkin(DataManager::PlayerSkincolorID, EStoreType::Skincolor);
    Show(DataManager::PlayerWingID, EStoreType::Wing);

    if (HairManager::Instance && DataManager::OtherChannel() == "1030_blue")
        HairManager::Instance->SetCurrentHairColorId(kBlueHairColor);
    // ChangeHairColor tests for the HairManager itself, so without one the hair keeps the
    // materials it has.
    ChangeHairColor(DataManager::PlayerHaircolorId);
}

void PlayerChangeSkin::SwitchHairOrSkin(int id, EStoreType type) {
    Engine::Launch(this, DelaySwitchHairOrSkin(id, type));
}

Engine::Routine PlayerChangeSkin::DelaySwitchHairOrSkin(int id, EStoreType type) {
    const Ref<PlayerChangeSkin> model = this;  // a window may run this routine, and outlive the model
    co_await Engine::Frames(kSwitchFrames);
    // The model may be destroyed during the wait. The test goes through the Ref taken before it,
    // because no member may be read through a dead `this`.
    if (!model)
        co_return;

    // Hair and skin colour need their own methods: Show would not hide the former hair, and
    // GetObjById has no object for a skin colour. On the settlement screen, a song of the
    // Christmas card type turns any outfit into 1013; if the Christmas scene is on as well,
    // GetObjById in turn makes that 1011.
    if (type == EStoreType::Hair)
        ShowHair(id);
    else if (type == EStoreType::Skincolor)
        ShowSkincolor(id);
    else if (type == EStoreType::Skin && State == EState::Settlement && IsChristmasSong())
        Show(kChristmasSongOutfit, type);
    else
        Show(id, type);

    // Comes after the look is set, so a body that was hidden until now appears already dressed.
    if (State == EState::GetReward)
        Self().Require("FemalePlayer").SetActive(true);
}

// Paints the hidden styles and trails too, so whichever is shown next already has the colour.
void PlayerChangeSkin::ChangeHairColor(int colorId) {
    if (!HairManager::Instance)
        return;
    const MaterialPtr material = HairManager::Instance->GetHeadHairMaterialByColorId(colorId);
    for (const auto& renderers : {HairRenderers(), HairTrail}) {
        for (const Ref<MeshRenderer>& renderer : renderers)
            renderer->SetMaterial(material);
    }
}

// PlayerController::ShowCurrentHair acts on this reference, so it has to follow each change of
// style during a run. Before a style has been found there is nothing to hand over.
void PlayerChangeSkin::SetHeadHairObj() {
    if (PlayerController::Instance && m_hair)
        PlayerController::Instance->CurrentHair = m_hair->Get<MeshRenderer>();
}

void PlayerChangeSkin::SetCurrentClothesActive(bool isActive) {
    // Zero means that no outfit is being tried on. With 1005 tried on and 1002 equipped, 1005 is
    // switched; in the Christmas scene it is 1011 in either case.
    const int triedOn = GameManager::Instance().TempSkinIdByRewardDoor;
    const int worn = triedOn != 0 ? triedOn : DataManager::PlayerSkinID;
    if (const Ref<Object> outfit = FindOutfit(DressesForChristmas() ? kChristmasSceneOutfit : worn))
        outfit->SetActive(isActive);
}

// The object comes back without being activated; that is left to the caller. Types without a
// container here give null.
Ref<Object> PlayerChangeSkin::GetObjById(int id, EStoreType type) {
    switch (type) {
    case EStoreType::Skin:
        HideAllchild(*ClothesContainer);
        return PrepareOutfit(DressesForChristmas() ? kChristmasSceneOutfit : id);
    // The other styles are not hidden here, unlike in the other cases; ShowHair does that once it
    // knows that the new style exists.
    case EStoreType::Hair:
        if (State == EState::Ingame)
            ShowTrailOf(id);
        return FindLook(*HairContainer, std::to_string(id), "HairContent报空", id);
    case EStoreType::Accessories:
        // Hiding comes before the lookup, so an id without a child leaves the head bare.
        HideAllchild(*AccessoriseContainer);
        id = DressesForChristmas() ? kChristmasSceneAccessory : id;
        return FindLook(*AccessoriseContainer, std::to_string(id), "AccessoriseContent报空", id);
    case EStoreType::Wing:
        HideAllchild(*WingsContainer);
        // Wings carry a prefix in their names: id 3 looks for "Wing3", where the other containers
        // would use "3".
        return FindLook(*WingsContainer, fmt::format("Wing{}", id), "WingsContainer报空", id);
    default: return nullptr;
    }
}

// Each child of the hair container must have a MeshRenderer, as Require asks for it.
std::vector<Ref<MeshRenderer>> PlayerChangeSkin::HairRenderers() const {
    std::vector<Ref<MeshRenderer>> renderers;
    for (const Ref<Object>& style : HairContainer->Children())
        renderers.emplace_back(style->Require<MeshRenderer>());
    return renderers;
}

void PlayerChangeSkin::HideAllchild(Object& container) {
    for (const Ref<Object>& child : container.Children())
        child->SetActive(false);
}

// Every name used here must exist below the model, since the search results are used untested.
// WingsContainer and SurfBoardGo keep what they had.
void PlayerChangeSkin::CopyTransform() {
    const auto renderer = [this](std::string_view name) { return Self().FindBelow(name)->Get<MeshRenderer>(); };
    ClothesContainer = Self().FindBelow("Clothes");
    HairContainer = Self().FindBelow("Hairs");
    AccessoriseContainer = Self().FindBelow("Headwear");
    HairTrail = {renderer("Loose"), renderer("Bunches"), renderer("Plait")};
    DefaultHairTrail = {Self().FindBelow("Loose")};
    PonytailHairTrail = Self().FindBelow("Bunches");
    PonytailThickHairTrail = Self().FindBelow("Plait");
    SkincolorFaces = {renderer("Face")};
    SkincolorBodys = {renderer("Body")};
}

void PlayerChangeSkin::Show(int id, EStoreType type) {
    if (const Ref<Object> look = GetObjById(id, type))
        look->SetActive(true);
}

void PlayerChangeSkin::ShowHair(int id) {
    const Ref<Object> hair = GetObjById(id, EStoreType::Hair);
    if (!hair)
        return;

    // The hair colour lives only in the material, so the new style takes it from the old one
    // before it shows. On the first call there is no old one, and the style keeps its own.
    if (m_hair)
        Paint(hair, m_hair->Require<MeshRenderer>().SharedMaterial());
    // An unknown id has already returned above, so the old hair stays on. The new style is among
    // the children hidden here, and must be activated afterwards.
    HideAllchild(*HairContainer);
    hair->SetActive(true);
    m_hair = hair;
    if (State == EState::Ingame)
        SetHeadHairObj();
}

void PlayerChangeSkin::ShowSkincolor(int id) {
    const SpriteManager& catalogue = SpriteManager::Instance();
    const SpriteManager::Skincolor color = catalogue.SkinColorMaterials(id);
    // Without a body material nothing is painted, so face and body do not end up in different
    // colours.
    if (!color.Body)
        return;

    for (const Ref<MeshRenderer>& body : SkincolorBodys)
        body->SetMaterial(color.Body);
    for (const Ref<MeshRenderer>& face : SkincolorFaces) {
        // A face with several materials has the eye white as its second; SetMaterials replaces the
        // whole list, so it is passed along again.
        if (face->Materials().size() > 1)
            face->SetMaterials({color.BackAndFace, catalogue.EyeWhite()});
        else
            face->SetMaterial(color.BackAndFace);
    }
}

void PlayerChangeSkin::ShowTrailOf(int hairId) {
    // The run recolours only the trail that shows, so the next one takes its colour over.
    const auto shown = std::ranges::find_if(HairTrail, [](const auto& trail) { return trail->Self().IsActive(); });
    // When no trail is active there is no colour to pass on, and each keeps its own material.
    if (shown != HairTrail.end()) {
        const MaterialPtr material = (*shown)->SharedMaterial();
        for (const Ref<MeshRenderer>& trail : HairTrail)
            trail->SetMaterial(material);
    }

    // One kind of trail shows at a time: 2008 gives the bunches, 2010 the braid, and any other id,
    // such as 2001, the default.
    PonytailHairTrail->SetActive(hairId == kBunchesHair);
    PonytailThickHairTrail->SetActive(hairId == kBraidHair);
    for (const Ref<Object>& trail : DefaultHairTrail)
        trail->SetActive(hairId != kBunchesHair && hairId != kBraidHair);
}

// The object comes from the row's model but the materials from the id itself, so several outfits
// can share one model and differ in paint.
Ref<Object> PlayerChangeSkin::PrepareOutfit(int id) {
    const Ref<Object> outfit = FindOutfit(id);
    if (outfit) {
        const SpriteManager::SkinMaterial materials = SpriteManager::Instance().OutfitMaterials(id);
        Paint(outfit->Find("Dress"), materials.Dress);
        Paint(outfit->Find("Shoes"), materials.Shoes);
    }
    return outfit;
}

Ref<Object> PlayerChangeSkin::FindOutfit(int id) const {
    const SkinData* row = SkinDataManager::Instance().GetItem(id);
    // A row may borrow another outfit's model: id 1020 with matchid 1004 looks for "1004", while
    // with matchid 0, or without a row, it looks for "1020". The error names the id that was asked
    // for.
    const int model = row && row->matchid >= kFirstOutfitId ? row->matchid : id;
    return FindLook(*ClothesContainer, std::to_string(model), "ClothesContent报空", id);
}

// Store and reward models are left out, so they show the very look that was chosen.
bool PlayerChangeSkin::DressesForChristmas() const {
    return (State == EState::Ingame || State == EState::Settlement) && GameManager::Instance().IsChirstmasScene;
}
