#pragma once

#include "Framework/Framework.h"
#include "Track/EItemType.h"

/// Scissors that stand, or patrol the lanes to their left and turn round at each end.
class ScissorControl : public Engine::Component {
public:
    EItemType ScissorType = EItemType::SingleTrackScissor;

    /// To be called once they are in place.
    void Init();

private:
    void OnUpdate() override;

    float m_rightEnd = 0;
    float m_leftEnd = 0;
    bool m_goingLeft = true;
    float m_rested = 0;  // seconds at this end
};
