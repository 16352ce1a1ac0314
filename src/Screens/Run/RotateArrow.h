#pragma once

#include "Engine/Scene/Component.h"
#include "Framework/Framework.h"

/// Swings over five zones, and tells the results screen which multiplier an ad would pay.
class RotateArrow : public Engine::Component {
public:
    struct Zone {
        int Index;  // from the left
        int Magnification;
    };

    Ref<Object> DrawALotteryOrRaffle;  // the zones
    float speed = 500;                 // units a second
    bool isRandom = true;              // off, it stands still

    static void Describe(Engine::Fields<RotateArrow>& fields);

    static Zone ZoneAt(float x);
    /// Puts it on the zone named 2, 3 or 5, or by chance on its mirror image, 12 or 13.
    Engine::Routine DelaySSetPosition(int magnification);

private:
    void OnUpdate() override;

    int m_dir = 1;
};
