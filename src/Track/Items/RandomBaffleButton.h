#pragma once

#include "Framework/Framework.h"

/// Shuffles a baffle's three buttons, its first three children, each time it is placed.
class RandomBaffleButton : public Engine::Component {
private:
    void OnEnable() override;
};
