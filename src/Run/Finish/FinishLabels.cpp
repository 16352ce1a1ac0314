/*
 * Both labels look their text up once, on the first frame, and need a text mesh on their own
 * object.
 */
#include "Run/Finish/FinishLabels.h"

#include "Engine/Render/TextMesh.h"
#include "Framework/Core/UILocalization.h"

REGISTER_COMPONENT(FinishMax);
REGISTER_COMPONENT(FinishToshort);

void FinishMax::OnFirstFrame() {
    Self().Require<Engine::TextMesh>().SetText(UILocalization::Name("hair_max"));
}

void FinishToshort::OnFirstFrame() {
    Self().Require<Engine::TextMesh>().SetText(UILocalization::Name("hair_too_short"));
}
