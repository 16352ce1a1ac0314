/*
 * Stores the match before refitting the canvas on the same object, because Canvas::FitToScreen
 * reads it back from here.
 */
#include "Engine/Ui/CanvasScaler.h"

#include "Engine/Ui/Canvas.h"

namespace Engine {

REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Add("Match", &CanvasScaler::m_match);
}

void CanvasScaler::SetMatch(float match) {
    m_match = match;
    Self().Require<Canvas>().FitToScreen();
}

}  // namespace Engine
