#pragma once

#include "Framework/Framework.h"

/// Counts frames, and writes their rate into the UI root's label while that is switched on.
class ShowFPS : public Engine::Component {
public:
    float f_UpdateInterval = 0.5f;  // seconds between two measurements

    static void Describe(Engine::Fields<ShowFPS>& fields);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    double m_lastInterval = 0;
    std::int64_t m_lastFrame = 0;  // of the last measurement
    std::int64_t m_currentFrame = 0;
    float m_fps = 0;
};
