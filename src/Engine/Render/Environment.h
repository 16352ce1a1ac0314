#pragma once

#include "Engine/Render/RenderSettings.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// A scene's render settings, which become the current ones when it loads.
class Environment : public Component, public RenderSettings {
public:
    static void Describe(Fields<Environment>& fields);

private:
    void OnCreate() override;
};

}  // namespace Engine
