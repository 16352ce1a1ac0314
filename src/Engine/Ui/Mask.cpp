/*
 * Registers the mask and its field; Painter does the actual clipping.
 */
#include "Engine/Ui/Mask.h"

namespace Engine {

REGISTER_COMPONENT(Mask);

void Mask::Describe(Fields<Mask>& fields) {
    fields.Add("ShowGraphic", &Mask::ShowGraphic);
}

}  // namespace Engine
