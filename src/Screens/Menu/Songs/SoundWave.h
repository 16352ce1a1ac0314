#pragma once

#include "Framework/Framework.h"

/// Makes its children, a row of bars, dance while music plays and lie low while none does.
class SoundWave : public Engine::Component {
private:
    void OnUpdate() override;
};
