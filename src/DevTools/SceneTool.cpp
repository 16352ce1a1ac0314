/*
 * Replaces the five starting values with the second preset as one set, unless `UseTestScene` is
 * off.
 */
#include "DevTools/SceneTool.h"

REGISTER_COMPONENT(SceneTool);

void SceneTool::Describe(Engine::Fields<SceneTool>& fields) {
    fields.Add("UseTestScene", &SceneTool::UseTestScene);
}

void SceneTool::Init() {
    if (!UseTestScene)
        return;
    PlaySceneName = "PlayScene_2";
    CMCameraName = "CMCamera2";
    PlayerId = 3008;
    RoadType = ::RoadType::Normal2;
    DefaultColorIndex = 1;
}
