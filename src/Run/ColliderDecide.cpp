/*
 * Sorts each new contact by the other object's tag and applies its effect to the runner, the
 * score, the sounds or the camera. Tags in kStateTags only change the runner's state; the rest go
 * through a chain of cases, and an unknown tag does nothing. Pickups read what they need from the
 * touched object and hand it back to the pool last. Timed power-ups share EndPowerUpInTime and its
 * map of countdowns, while gates run as a routine that calls either ApplyCountGate or
 * ApplyLookGate.
 */
#include "Run/ColliderDecide.h"

#include "Data/ConstData.h"
#include "Data/LookTables.h"
#include "Data/SongData.h"
#include "Data/SoundTagType.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/ObjectPoolExtensions.h"
#include "Framework/Core/SoundManager.h"
#include "Framework/Core/Vibration.h"
#include "Run/CMCameraManager.h"
#include "Run/Effects/EffectManager.h"
#include "Run/GameController.h"
#include "Run/GameManager.h"
#include "Run/Hair/Character.h"
#include "Run/Hair/DynamicHair.h"
#include "Run/Hair/HairData.h"
#include "Run/Looks/HairManager.h"
#include "Run/Looks/PlayerChangeSkin.h"
#include "Run/PlayerController.h"
#include "Screens/Run/IngameWnd.h"
#include "Track/Items/BaffleButtonDownAni.h"
#include "Track/Items/DoorProperty.h"
#include "Track/Items/FanData.h"
#include "Track/Items/GameWingData.h"
#include "Track/SpawnItem.h"

REGISTER_COMPONENT(ColliderDecide);

namespace {

using ObjectPoolExtensions::Recycle;

constexpr int kVibrationMs = 40;
constexpr int kSegmentsPerPickup = 2;
constexpr int kLargestHairChange = 1000;  // more than any chain has
constexpr std::array kGrades{AttackType::Perfect, AttackType::MARVELOUS, AttackType::EXCELLENT, AttackType::GOOD};

/// Tags that do nothing but change the runner's state.
const std::map<std::string, EPlayerState, std::less<>> kStateTags{
    {ConstData::Final, EPlayerState::Final},         {ConstData::FinishUpStair, EPlayerState::FinishUpStair},
    {ConstData::LieDown, EPlayerState::LieDown},     {ConstData::HoleTag, EPlayerState::Fall},
    {ConstData::SurfRoadTag, EPlayerState::Surfing},
};

PlayerController& Runner() {
    return *PlayerController::Instance;
}

void PlaySound(std::string_view name) {
    SoundManager::Instance().PlaySound(name);
}

void CheerForPowerUp() {
    Runner().RandomPlayEmojiPs(-1);
    if (Runner().PlayerState() == EPlayerState::Surfing)
        Runner().PlayerAniTrigger("SurfGetReward");
}

/// By how much a gate changes `amount`; none for a gate that makes no sense.
std::optional<int> GateChange(const CalcDoor& calculation, int amount) {
    // With an amount of 10 and a number of 3, type 1 gives 3, type 2 gives -3, type 3 gives 20 (30
    // - 10) and type 4 gives -7 (3 - 10). Whether there is a result depends on the gate alone,
    // never on the amount, and ApplyCountGate relies on that.
    const double number = calculation.CalcNumber;
    switch (calculation.CalcType) {
    case 1: return calculation.CalcNumber;
    case 2: return Engine::ToInt(-number);
    case 3: return Engine::ToInt(amount * number - amount);
    case 4: return number == 0 ? std::nullopt : std::optional(Engine::ToInt(amount / number) - amount);
    default: return std::nullopt;
    }
}

}  // namespace

void ColliderDecide::OnContactBegin(Engine::Collider& other) {
    Object& touched = other.Self();
    const std::string tag = touched.Tag();

    // Touching another trigger for the state she is already in does not enter that state again.
    if (const auto state = kStateTags.find(tag); state != kStateTags.end()) {
        if (Runner().PlayerState() != state->second)
            Runner().SetPlayerState(state->second);
    } else if (tag == ConstData::AddHairTag) {
        TakeHair(touched);
    } else if (tag == ConstData::ScrollTriggerTag) {
        TakeMulticolor(touched);
    } else if (tag == ConstData::MagnetTag || tag == ConstData::SkyMagnetTag) {
        TakeMagnet(touched);
    } else if (tag == ConstData::DoubleHair) {
        TakeDoubleHair(touched);
    } else if (tag == ConstData::WingTag) {
        TakeWings(touched);
    } else if (tag == ConstData::Door) {
        StartRoutine(OnTriggerDoor(touched.Require<DoorProperty>()));
    } else if (tag == ConstData::FanTag) {
        StepOnFan(touched);
    } else if (tag == ConstData::SwingTag) {
        BoardSwing();
    } else if (tag == ConstData::PlaySurfAniTag) {
        Runner().PlayerAniTrigger("StartSurf");
    } else if (tag == ConstData::StairStartTag) {
        Runner().UnlockRigibodyY();
        Runner().GetPlayerY();
        touched.SetActive(false);
    } else if (tag == ConstData::StairEndTag) {
        touched.SetActive(false);
    } else if (tag == ConstData::BaffleTriggerTag) {
        PressBaffleButton(touched);
    } else if (tag == ConstData::BaffleWrongButtonTag) {
        PlaySound(SoundTagType::BaffleWroinfButton);
    } else if (tag == ConstData::InSkylineTag) {
        CMCameraManager::Instance->SetCurrentCameraType(ECameraType::Default);
    } else if (tag == ConstData::OutSkylineTag) {
        CMCameraManager::Instance->SetCurrentCameraType(ECameraType::Road);
    }
}

// One pickup grows the chain by two segments but counts as one hair, so the hair count and the
// chain's length are separate figures.
void ColliderDecide::TakeHair(Object& pickup) {
    Vibration::Vibrate(kVibrationMs);
    Runner().ShowPonyTail();
    HairManager::Instance->SetHairColor(pickup.Require<HairData>().HairColorId, false);
    Runner().CharacterSc->ExecuteAddHair(kSegmentsPerPickup);
    GameManager::Instance().AddScore(ConstData::SingleHairScore);
    GameManager::Instance().AddHairCount(1);

    EffectManager::Instance->PlayEffect(EffectManager::EffectType::daji, SpawnItem::Instance->ItemContentOnRoadObj,
                                        Runner().GetHeadPoint().Position());
    if (IngameWnd::Exist())
        IngameWnd::Instance()->PlayAttackTypeAnim(Engine::Random::Pick(kGrades));
    Recycle(pickup);
}

// Sets the current colour id again with the second argument true, where TakeHair passes false. It
// starts no countdown, unlike the magnet and double hair, and recycles the trigger's parent, so
// the trigger must be a child of the pooled object.
void ColliderDecide::TakeMulticolor(Object& trigger) {
    Vibration::Vibrate(kVibrationMs);
    CheerForPowerUp();
    GameManager::Instance().SetIsScrollMulticolor(true);
    HairManager::Instance->SetHairColor(HairManager::Instance->CurrentHairColorId(), true);
    Recycle(trigger.Parent());
}

void ColliderDecide::TakeMagnet(Object& pickup) {
    PlaySound(SoundTagType::Magnet);
    Runner().PlayTakeDropAni();
    Runner().NoteMagnetPickup();
    CheerForPowerUp();
    // Set before the magnet goes on, so the kind is already right when SetIsMagnet runs; a plain
    // magnet taken during a sky magnet clears the flag again.
    GameManager::Instance().isSkyMagnet = pickup.Tag() == ConstData::SkyMagnetTag;
    GameManager::Instance().SetIsMagnet(true);
    EndPowerUpInTime(EItemAcitveType::Magnet, [] { GameManager::Instance().SetIsMagnet(false); });
    Recycle(pickup);
}

void ColliderDecide::TakeDoubleHair(Object& trigger) {
    PlaySound(SoundTagType::Magnet);
    Vibration::Vibrate(kVibrationMs);
    Runner().PlayTakeDropAni();
    CheerForPowerUp();
    GameManager::Instance().SetIsDoubleHair(true);
    EndPowerUpInTime(EItemAcitveType::DoubleHair, [] { GameManager::Instance().SetIsDoubleHair(false); });
    Recycle(trigger.Parent()->Parent());
}

// Each kind has its own countdown, so a magnet does not disturb double hair. If the time is 5
// seconds and a second magnet comes after 3, the power-up ends 8 seconds after the first pickup,
// not 5. On a kind's first pickup the map supplies a default handle, which DeleteTimer has to
// accept.
void ColliderDecide::EndPowerUpInTime(EItemAcitveType kind, std::function<void()> switchOff) {
    const float seconds = GameManager::Instance().PowerUpDuration(kind);
    MyTimer& timer = MyTimer::GetInstance();
    timer.DeleteTimer(m_countdowns[kind]);  // a second pickup starts the time afresh
    m_countdowns[kind] = timer.StartTimer(seconds, seconds, {this, std::move(switchOff)});
}

void ColliderDecide::TakeWings(Object& pickup) {
    Vibration::Vibrate(kVibrationMs);
    GameManager::Instance().FirstGetWing = true;
    Runner().GetPlayerChangeSkin().SwitchHairOrSkin(pickup.Require<GameWingData>().Id, EStoreType::Wing);
    Recycle(pickup);
}

void ColliderDecide::StepOnFan(Object& trigger) {
    const SpawnItem& track = *SpawnItem::Instance;
    const int fan = trigger.Parent()->Require<FanData>().Index;
    // SkyLineAndFanTimeDifference needs at least as many entries as SkyLineHeight, whose size
    // bounds the index here.
    if (fan < 0 || fan >= std::ssize(track.SkyLineHeight) || track.SkyLineAndFanTimeDifference[fan] <= 0)
        return;  // no sky line to reach

    PlaySound(SoundTagType::Swing);
    GameLog::Error("跳跃时间{}", track.SkyLineAndFanTimeDifference[GameController::Instance->GetFanIndex()] / 1000);
    Runner().JumpOffFan(track.SkyLineHeight[fan], track.SkyLineAndFanTimeDifference[fan] / 1000);
}

void ColliderDecide::BoardSwing() {
    // A swing that she passed on a sky line is still first in the queue.
    constexpr float kReach = 3;
    std::deque<SpawnItem::SwingData>& swings = SpawnItem::Instance->LoadedSwingQue;
    const float z = Runner().Self().Position().z;
    // With the runner at z 100, swings whose chair is gone or lies before 97 are dropped, and the
    // first one left is boarded only if it is at 103 or nearer. The erase also ensures that the
    // front swing still has a chair when its position is read below.
    std::erase_if(swings,
                  [z](const auto& swing) { return !swing.SwingChair || swing.SwingChair->Position().z < z - kReach; });
    if (swings.empty() || swings.front().SwingChair->Position().z > z + kReach)
        return;

    PlaySound(SoundTagType::Swing);
    Runner().BoardSwing(swings.front().SwingChair, swings.front().SwingLength);
    swings.pop_front();
}

void ColliderDecide::PressBaffleButton(Object& button) {
    PlaySound(SoundTagType::Magnet);
    button.Require<BaffleButtonDownAni>().DownAni();
    // The button must sit two levels below the object that holds "Baffle_door", and that door
    // needs an Animator.
    button.Parent()->Parent()->FindBelow("Baffle_door")->Require<Engine::Animator>().SetTrigger("DownDoor");
}

// The gate is recycled last, since both branches read its data, and a hair gate does so a frame
// after the contact.
Engine::Routine ColliderDecide::OnTriggerDoor(Ref<DoorProperty> gate) {
    Runner().HitDoorEffect->Play();
    Vibration::Vibrate(kVibrationMs);

    if (gate->ItemType == EItemType::StaticHairDoor || gate->ItemType == EItemType::MovementHairDoor) {
        Runner().ShowPonyTail();
        // If she has 10 segments and takes a pickup of 2 together with a doubling gate, the gate
        // then works on 12.
        co_await Engine::NextFrame();  // pickups of the same moment count first
        ApplyCountGate(*gate);
    } else {
        ApplyLookGate(*gate);
    }
    Recycle(gate->Self());
}

// The same gate is worked out twice, on the chain's length for the hair and on the score for the
// points. With 10 segments and a score of 50, a gate that doubles grows 10 segments and adds 50 to
// both the hair count and the score.
void ColliderDecide::ApplyCountGate(const DoorProperty& gate) {
    const int length = Runner().Self().GetBelow<DynamicHair>()->GetCurrentLength();
    const std::optional<int> hairChange = GateChange(gate.CalcDoor, length);
    if (!hairChange)
        return;

    HairManager::Instance->SetHairColor(gate.CalcDoor.HairColor, false);
    // Just the chain's change is limited to 1000 either way; the score takes the full result.
    SetFinalHairCount(std::clamp(*hairChange, -kLargestHairChange, kLargestHairChange));
    AddHairCountAndScore(*GateChange(gate.CalcDoor, GameManager::Instance().Score()));
}

void ColliderDecide::SetFinalHairCount(int count) {
    if (count > 0)
        Runner().CharacterSc->ExecuteAddHair(count);
    else
        Runner().CharacterSc->ExecuteCutHair(-count);
}

void ColliderDecide::AddHairCountAndScore(int count) {
    GameManager::Instance().AddHairCount(count);
    GameManager::Instance().AddScore(count);
}

void ColliderDecide::ApplyLookGate(const DoorProperty& gate) {
    switch (gate.ItemType) {
    case EItemType::StaticChangeSkinDoor:
    case EItemType::MovementChangeSkinDoor:
        GameManager::Instance().TempSkinIdByRewardDoor = gate.skinId;
        return TryOnLook(gate, EStoreType::Skin, SkinDataManager::Instance().GetItem(gate.skinId));
    case EItemType::StaticChangeHairDoor:
    case EItemType::MovementChangeHiarDoor:
        return TryOnLook(gate, EStoreType::Hair, HairDataManager::Instance().GetItem(gate.hairId));
    case EItemType::StaticChangeAccessories:
    case EItemType::MovementChangeAccessories:
        return TryOnLook(gate, EStoreType::Accessories, AccessoriesDataManager::Instance().GetItem(gate.accessoriesId));
    case EItemType::StaticChangeSkincolor:
    case EItemType::MovementChangeSkincolor:
        // A skin colour is put on straight from its id, without the lookup or the reward display
        // that TryOnLook brings.
        return Runner().GetPlayerChangeSkin().SwitchHairOrSkin(gate.skincolorId, EStoreType::Skincolor);
    default: return;
    }
}

// A null look changes nothing. Any other is put on at once, locked or not; for a locked one the
// gate's first or later get type is noted as well, depending on whether the current song counts as
// complete.
void ColliderDecide::TryOnLook(const DoorProperty& gate, EStoreType kind, const LookData* look) {
    if (!look)
        return;

    GameManager& game = GameManager::Instance();
    Runner().GetPlayerChangeSkin().SwitchHairOrSkin(look->Id, kind);
    ShowDoorRewardFunc(look->Id, kind);
    if (!look->IsUnLock()) {
        const bool isReplay = game.CurrentSongData()->IsComplete();
        game.DoorRewardStruct.Adv = isReplay ? gate.ChangeDoor.LaterGetType : gate.ChangeDoor.FirstGetType;
    }
}

void ColliderDecide::ShowDoorRewardFunc(int id, EStoreType kind) {
    // The exchange comes first, so the flag is spent even when the window does not exist, and
    // later gates show no reward until something sets it again.
    if (std::exchange(GameManager::Instance().IsCanShowDoorReward, false) && IngameWnd::Exist())
        IngameWnd::Instance()->ShowDoorReward(id, kind);
}
