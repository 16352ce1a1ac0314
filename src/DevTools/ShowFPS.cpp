#include "DevTools/ShowFPS.h"

#include "DevTools/GoldFingerManager.h"
#include "DevTools/UIFps.h"
#include "Engine/Host/App.h"
#include "Framework/Windows/UIRoot.h"

REGISTER_COMPONENT(ShowFPS);

void ShowFPS::Describe(Engine::Fields<ShowFPS>& fields) {
    fields.Add("f_UpdateInterval", &ShowFPS::f_UpdateInterval);
}

void ShowFPS::OnFirstFrame() {
    m_lastInterval = Engine::Time::RealNow();
    m_lastFrame = Engine::App::FramesShown();
    GoldFingerManager& settings = GoldFingerManager::Instance();
    settings.fpsMin = settings.FPSMin();
}

void ShowFPS::OnUpdate() {
    // Only a frame's last step has the time at which the frame ends, so a measurement is taken as the next one begins.
    const std::int64_t frame = Engine::App::FramesShown();
    const double begun = Engine::Time::RealNow() - Engine::Time::RealDelta();
    if (std::exchange(m_currentFrame, frame) != frame && begun > m_lastInterval + f_UpdateInterval) {
        const double frames = static_cast<double>(frame - std::exchange(m_lastFrame, frame));
        m_fps = static_cast<float>(frames / (begun - std::exchange(m_lastInterval, begun)));
    }

    if (UIRoot::Exist() && UIRoot::Instance().Fps && GoldFingerManager::Instance().showFps)
        UIRoot::Instance().Fps->ShowRate(m_fps);
}
