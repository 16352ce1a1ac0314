/*
 * Hooks the button's click on the first frame to load the "Game" scene.
 */
#include "Home/BackGame.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Button.h"

REGISTER_COMPONENT(BackGame);

void BackGame::OnFirstFrame() {
    Self().Require<Engine::Button>().OnClick.Add(this, [] { Engine::Scene::Load("Game"); });
}
