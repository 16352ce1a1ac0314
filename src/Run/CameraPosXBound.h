#pragma once

#include "Framework/Framework.h"

/// Keeps its object over the middle of the road.
class CameraPosXBound : public Engine::Component {
private:
    void OnLateUpdate() override;
};
