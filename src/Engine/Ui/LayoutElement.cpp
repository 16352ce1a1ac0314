/*
 * Registers the component under two field names, and asks for a new layout run when code sets the
 * preferred size.
 */
#include "Engine/Ui/LayoutElement.h"

#include "Engine/Ui/Layout.h"

namespace Engine {

REGISTER_COMPONENT(LayoutElement);

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Add("Ignore", &LayoutElement::m_ignore).Add("PreferredSize", &LayoutElement::m_preferred);
}

void LayoutElement::SetPreferredSize(Vec2 size) {
    m_preferred = size;
    Layout::Invalidate();
}

}  // namespace Engine
