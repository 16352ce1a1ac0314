#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Package.h"
#include "Engine/Host/Deployment.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/RenderSettings.h"

/// What a test may change for the whole process, put back when this goes: the mounted package, the deployment settings,
/// the world's light and air, and the input. It starts on a clean log and with nothing held.
///
/// A fixture holds it before its app, so that it outlives the app.
class ProcessState {
public:
    ProcessState() {
        Engine::Log::Forget();
        Engine::Input::Forget();
    }

    ~ProcessState() {
        if (Engine::Package::Folder() != m_package)
            Engine::Package::Mount(m_package);
        Engine::Deployment::ForgetOverrides();
        Engine::RenderSettings::Current() = m_world;
        Engine::Input::Forget();
    }

    ProcessState(const ProcessState&) = delete;
    ProcessState& operator=(const ProcessState&) = delete;

private:
    std::filesystem::path m_package = Engine::Package::Folder();
    Engine::RenderSettings m_world = Engine::RenderSettings::Current();
};
