#pragma once

#include "Framework/Framework.h"

/// A floor button before a baffle. Its first child is the guide, which only a player's first three baffles show.
class BaffleButtonDownAni : public Engine::Component {
public:
    float PosY = 0;      // when pressed
    float Duration = 1;  // seconds

    static void Describe(Engine::Fields<BaffleButtonDownAni>& fields);

    void DownAni();

private:
    void OnEnable() override;
    void OnDisable() override;
};
