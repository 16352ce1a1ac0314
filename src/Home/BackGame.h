#pragma once

#include "Framework/Framework.h"

/// Makes its object's button lead back to the song game.
class BackGame : public Engine::Component {
    void OnFirstFrame() override;
};
