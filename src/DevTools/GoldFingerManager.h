#pragma once

#include "Engine/Storage/Stored.h"
#include "Framework/Core/MonoSingleton.h"

/// The developer settings.
class GoldFingerManager : public MonoSingleton<GoldFingerManager> {
public:
    Engine::Stored<bool> showFps{"showFps", false};
};
