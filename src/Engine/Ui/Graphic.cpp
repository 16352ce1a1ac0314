/*
 * Lists the fields common to graphics, which Image takes over through Inherit before adding its
 * own.
 */
#include "Engine/Ui/Graphic.h"

namespace Engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("Color", &Graphic::m_color)
        .Add("RaycastTarget", &Graphic::RaycastTarget)
        .Add("Grey", &Graphic::Grey)
        .Add("InvertMask", &Graphic::InvertMask);
}

}  // namespace Engine
