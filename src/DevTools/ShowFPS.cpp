#include "DevTools/ShowFPS.h"

#include "DevTools/GoldFingerManager.h"
#include "DevTools/UIFps.h"
#include "Framework/Windows/UIRoot.h"

REGISTER_COMPONENT(ShowFPS);

void ShowFPS::Describe(Engine::Fields<ShowFPS>& fields) {
    fields.Add("f_UpdateInterval", &ShowFPS::f_UpdateInterval);
}

void ShowFPS::OnFirstFrame() {
    m_lastInterval = Engine::Time::RealNow();
    GoldFingerManager& settings = GoldFingerManager::Instance();
    settings.fpsMin = settings.FPSMin();
}

void ShowFPS::OnUpdate() {
    ++m_frames;
    const double now = Engine::Time::RealNow();
    if (now > m_lastInterval + f_UpdateInterval)
        m_fps = static_cast<float>(std::exchange(m_frames, 0) / (now - std::exchange(m_lastInterval, now)));

    if (UIRoot::Exist() && UIRoot::Instance().Fps && GoldFingerManager::Instance().showFps)
        UIRoot::Instance().Fps->ShowRate(m_fps);
}
