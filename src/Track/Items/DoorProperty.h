#pragma once

#include "Engine/Animation/Tween.h"
#include "Framework/Framework.h"
#include "Track/EItemType.h"

/// What a hair gate does.
struct CalcDoor {
    enum { Add = 1, Subtract, Multiply, Divide };

    int HairColor = 0;  // of its floor, and of the hair that has passed
    int CalcType = 0;
    int CalcNumber = 0;
};

/// The ad setting of a look gate's reward, before and after the song was first completed.
struct ChangeDoor {
    int FirstGetType = 0;
    int LaterGetType = 0;
};

/// A gate, which changes the hair's length or lends the runner a look that she has not unlocked yet.
class DoorProperty : public Engine::Component {
public:
    static constexpr float kSideX = 1.25f;

    EItemType ItemType = EItemType::None;
    ::CalcDoor CalcDoor;
    ::ChangeDoor ChangeDoor;
    bool isLeft = false;
    // The look that it offers; only the one of its own kind is set.
    int hairId = 0, skinId = 0, accessoriesId = 0, skincolorId = 0;

    /// A gate with nothing to offer goes straight back to the pool.
    void Init(EItemType itemType, ::CalcDoor calcDoor, ::ChangeDoor changeDoor, bool left);
    /// Gives the floor the multicolour material, or that of its own colour.
    void SwitchScrollMulticolor(bool isSwitch);

private:
    void OnCreate() override;
    void OnDisable() override { m_slide.Kill(); }

    bool InitDoor();
    void ShowCalculation();
    void OfferOutfit();
    bool OfferHairStyle();
    void OfferAccessory();
    void OfferSkincolor();
    /// Shows one part of the gate under a title.
    Object& Show(std::string_view part, std::string_view titleKey);

    Engine::Tween m_slide;
};
