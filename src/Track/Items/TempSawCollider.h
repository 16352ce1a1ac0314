#pragma once

#include "Framework/Framework.h"

/// Stills the spring bones on its object.
class TempSawCollider : public Engine::Component {
private:
    void OnFirstFrame() override;
};
