#pragma once

#include "Data/EStoreType.h"
#include "Framework/Core/MyTimer.h"
#include "Run/EItemAcitveType.h"

#include <map>

class DoorProperty;
class LookData;

/// Sits on the runner's body, and turns whatever she touches into its effect, going by the other object's tag.
class ColliderDecide : public Engine::Component {
public:
    void OnContactBegin(Engine::Collider& other) override;

private:
    static void TakeHair(Object& pickup);
    static void TakeMulticolor(Object& trigger);
    void TakeMagnet(Object& pickup);
    void TakeDoubleHair(Object& trigger);
    static void TakeWings(Object& pickup);
    void EndPowerUpInTime(EItemAcitveType kind, std::function<void()> switchOff);

    static void StepOnFan(Object& trigger);
    static void BoardSwing();
    static void PressBaffleButton(Object& button);

    static Engine::Routine OnTriggerDoor(Ref<DoorProperty> gate);
    static void ApplyCountGate(const DoorProperty& gate);
    /// Grows that many segments, or cuts them if negative.
    static void SetFinalHairCount(int count);
    static void AddHairCountAndScore(int count);
    static void ApplyLookGate(const DoorProperty& gate);
    static void TryOnLook(const DoorProperty& gate, EStoreType kind, const LookData* look);
    static void ShowDoorRewardFunc(int id, EStoreType kind);

    std::map<EItemAcitveType, MyTimer::Handle> m_countdowns;
};
