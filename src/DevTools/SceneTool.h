#pragma once

#include "BallRunner/RoadType.h"
#include "Framework/Core/MonoSingleton.h"

/// Two presets for trying the ball runner out.
class SceneTool : public MonoSingleton<SceneTool> {
public:
    /// Takes the second preset.
    bool UseTestScene = true;
    std::string PlaySceneName = "PlayScene_1";
    std::string CMCameraName = "CMCamera";
    int PlayerId = 3001;
    ::RoadType RoadType = ::RoadType::Normal;
    int DefaultColorIndex = 0;

    static void Describe(Engine::Fields<SceneTool>& fields);

private:
    void Init() override;
};
