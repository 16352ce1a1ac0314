#pragma once

#include "Framework/Framework.h"

/// Lets the magnet pull a hair pickup to the runner's head as she passes it.
class ItemMove : public Engine::Component {
public:
    bool isSkyItem = false;  // a magnet pulls only what lies on its own level

private:
    void OnEnable() override;
    void OnUpdate() override;

    bool m_isPulled = false;
};
