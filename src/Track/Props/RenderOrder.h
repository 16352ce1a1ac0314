#pragma once

#include "Framework/Framework.h"

/// Draws its object after the other transparent things.
class RenderOrder : public Engine::Component {
private:
    void OnFirstFrame() override;
};
