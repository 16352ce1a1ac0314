#pragma once

#include "Framework/Framework.h"

/// Gives the beam of each of its children, the second material of its part "light", a colour by chance.
class FinishLightMgr : public Engine::Component {
private:
    void OnFirstFrame() override;
};
