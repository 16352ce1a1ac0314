/*
 * Sets up a gate for one use: `Init` stores its settings, `InitDoor` hides the optional parts and
 * shows the one for its item type, and a moving type then starts to slide. Look gates draw their
 * offer through `PickLook` and leave the chosen id in a field. Outfits, hair styles and
 * accessories are also noted in the run's shared list, which steers later draws away from them.
 * Hair gates show a calculation instead, over a floor whose material follows the multicolour
 * switch.
 */
#include "Track/Items/DoorProperty.h"

#include "Data/ConstData.h"
#include "Data/DataManager.h"
#include "Data/LookTables.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextMesh.h"
#include "Framework/Core/ObjectPoolExtensions.h"
#include "Framework/Core/SpriteManager.h"
#include "Framework/Core/UILocalization.h"
#include "Run/GameManager.h"
#include "Run/Looks/HairManager.h"

REGISTER_COMPONENT(DoorProperty);

namespace {

constexpr float kSlideSeconds = 2;

constexpr const char* kHairFloor = "Door/Hair_Road";
constexpr const char* kOutfitPart = "Door/Model";
constexpr const char* kHairPart = "Door/Hair";
constexpr const char* kAccessoryPart = "Door/Accessorise";
constexpr const char* kFog = "SE_fog";
constexpr const char* kTitle = "Door/Door_Plane_Up/TitleText";

// A hair style on this list is not offered by a gate, and while it is worn no hair style gate
// appears at all.
bool HasNoGates(int hairStyle) {
    return std::ranges::count(ConstData::DontShowShowerHeadHairId, hairStyle) > 0;
}

/// One of the locked looks, or of all when none is locked. A look that this run has offered, or that is worn, comes
/// only when nothing else is left.
template <class Look>
Look& PickLook(const std::vector<Look*>& locked, const std::vector<Look*>& all, int wornId = 0) {
    // At least one of the two lists must hold a look, or there is nothing to pick from. With 4 and
    // 7 locked and 4 already offered, only 7 is fresh; once both have been offered, the draw is
    // between both again.
    const std::vector<Look*>& candidates = locked.empty() ? all : locked;
    const std::vector<int>& offered = GameManager::Instance().ThisTheGameFoundChangeDrop;
    std::vector<Look*> fresh = candidates;
    std::erase_if(fresh, [&](const Look* look) { return look->Id == wornId || std::ranges::count(offered, look->Id); });
    return *Engine::Random::Pick(fresh.empty() ? candidates : fresh);
}

/// Notes a look as offered in this run, and shows its picture.
void AddDropIdSetRenderer(Object& part, int id) {
    GameManager::Instance().ThisTheGameFoundChangeDrop.push_back(id);
    part.Require<Engine::SpriteRenderer>().Picture = SpriteManager::Instance().GetSkinHiarInDoor(id);
}

}  // namespace

void DoorProperty::OnCreate() {
    // The subscription lets a gate that already stands on the road change its floor when the mode
    // switches during the run.
    GameManager::Instance().SwitchScrollMulticolor.Add(this, [this](bool on) { SwitchScrollMulticolor(on); });
}

// The fields are stored before `InitDoor` runs, because the parts that it shows are built from
// them.
void DoorProperty::Init(EItemType itemType, ::CalcDoor calcDoor, ::ChangeDoor changeDoor, bool left) {
    ItemType = itemType;
    CalcDoor = calcDoor;
    ChangeDoor = changeDoor;
    isLeft = left;

    const float side = isLeft ? -kSideX : kSideX;
    Self().SetLocalX(side);
    // A gate that goes back to the pool gets no slide.
    if (!InitDoor()) {
        ObjectPoolExtensions::Recycle(Self());
    } else if (static_cast<int>(ItemType) % 2 == 0) {
        // The parity of the enum's value decides movement, so renumbering `EItemType` changes
        // which gates slide. A left one runs from -1.25 to 1.25 in two seconds and then back,
        // until `OnDisable` kills the tween.
        m_slide = Engine::Tween::LocalMoveX(Self(), -side, kSlideSeconds)
                      .SetEase(Engine::Ease::Linear)
                      .SetLoops(Engine::kForever, Engine::Loop::Yoyo);
    }
}

bool DoorProperty::InitDoor() {
    // A pooled gate may still show the part of its last use, so all are hidden before one is
    // chosen. Parts that this gate's object lacks are skipped.
    for (const char* path : {kHairFloor, kOutfitPart, kHairPart, kAccessoryPart, kFog}) {
        if (const Ref<Object> part = Self().Find(path))
            part->SetActive(false);
    }

    switch (ItemType) {
    case EItemType::StaticHairDoor:
    case EItemType::MovementHairDoor: ShowCalculation(); break;
    case EItemType::StaticChangeSkinDoor:
    case EItemType::MovementChangeSkinDoor: OfferOutfit(); break;
    case EItemType::StaticChangeHairDoor:
    // Only a hair style gate can fail to find an offer; the other kinds fall back on looks that
    // are already unlocked.
    case EItemType::MovementChangeHiarDoor: return OfferHairStyle();
    case EItemType::StaticChangeAccessories:
    case EItemType::MovementChangeAccessories: OfferAccessory(); break;
    case EItemType::StaticChangeSkincolor:
    case EItemType::MovementChangeSkincolor: OfferSkincolor(); break;
    default: break;
    }
    return true;
}

Object& DoorProperty::Show(std::string_view part, std::string_view titleKey) {
    Self().Require(kTitle).Require<UILocalization>().ChangeKey(std::string(titleKey));
    Object& shown = Self().Require(part);
    shown.SetActive(true);
    return shown;
}

void DoorProperty::ShowCalculation() {
    constexpr std::array kSymbols{"+", "-", "*", "/"};
    Engine::TextMesh& label = Show(kHairFloor, "gate_hair_length").Require("Text").Require<Engine::TextMesh>();
    // `CalcType` counts from 1, so type 3 with number 2 reads "*2". A type outside 1 to 4 makes
    // `at` throw.
    label.SetText(kSymbols.at(CalcDoor.CalcType - 1) + std::to_string(CalcDoor.CalcNumber));
    // The mode may have been switched on before this gate was placed, so the floor is set from its
    // present state.
    SwitchScrollMulticolor(GameManager::Instance().IsScrollMulticolor());
}

void DoorProperty::SwitchScrollMulticolor(bool isSwitch) {
    // The switch reaches gates of other kinds too, and those without a hair floor have nothing to
    // repaint.
    const Ref<Object> floor = Self().Find(kHairFloor);
    if (!floor)
        return;
    Engine::MeshRenderer& renderer = floor->Require<Engine::MeshRenderer>();
    const std::vector<Engine::MaterialPtr>& colors = HairManager::Instance->groundHairColorMaterials;
    if (isSwitch)
        renderer.SetMaterial(MaterialManager::Instance->Multicolor().OnRoad);
    else if (CalcDoor.HairColor >= 1 && CalcDoor.HairColor <= std::ssize(colors))
        renderer.SetMaterial(colors[CalcDoor.HairColor - 1]);
}

void DoorProperty::OfferOutfit() {
    const SkinDataManager& outfits = SkinDataManager::Instance();
    // The worn outfit is passed along because it can be among the candidates once no outfit is
    // locked.
    skinId = PickLook(outfits.GetLockSkin(), outfits.GetAllItem(), DataManager::PlayerSkinID).Id;
    AddDropIdSetRenderer(Show(kOutfitPart, "gate_character"), skinId);
}

bool DoorProperty::OfferHairStyle() {
    // This is a copy, so striking styles from it leaves the manager's list as it was.
    std::vector<OriginHairData*> styles = HairDataManager::Instance().GetLockHair();
    std::erase_if(styles, [](const OriginHairData* style) { return HasNoGates(style->Id); });
    if (styles.empty() || HasNoGates(DataManager::PlayerHairID))
        return false;
    // The same filtered list serves as both arguments, so an unlocked style is never the fallback.
    hairId = PickLook(styles, styles).Id;
    AddDropIdSetRenderer(Show(kHairPart, "gate_hair_style"), hairId);
    return true;
}

void DoorProperty::OfferAccessory() {
    const AccessoriesDataManager& accessories = AccessoriesDataManager::Instance();
    accessoriesId = PickLook(accessories.GetLockAccessories(), accessories.GetAllItem()).Id;
    AddDropIdSetRenderer(Show(kAccessoryPart, "gate_character"), accessoriesId);
}

void DoorProperty::OfferSkincolor() {
    const SkincolorDataManager& colors = SkincolorDataManager::Instance();
    const SkincolorData& color = PickLook(colors.GetLockSkincolorDatas(), colors.GetAllItem());
    skincolorId = color.Id;
    // `Show` switches on the outer fog object; the particle system sits on an object of the same
    // name beneath it.
    Engine::ParticleSystem& fog = Show(kFog, "gate_skin_color").Require(kFog).Require<Engine::ParticleSystem>();
    fog.Properties.SetColor("_TintColor", GameManager::GetColorForHEX(color.ParticleColor));
}
