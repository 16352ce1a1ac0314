/*
 * Resizes an object to what its layout group prefers or, lacking one, its text. Layout::Refresh
 * calls Arrange after an Invalidate; with neither source the size stays as it is.
 */
#include "Engine/Ui/ContentSizeFitter.h"

#include "Engine/Ui/LayoutGroup.h"
#include "Engine/Ui/Text.h"

namespace Engine {

REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Describe(Fields<ContentSizeFitter>& fields) {
    fields.Add("Width", &ContentSizeFitter::m_width).Add("Height", &ContentSizeFitter::m_height);
}

void ContentSizeFitter::SetFitsWidth(bool fits) {
    if (std::exchange(m_width, fits) != fits)
        Invalidate();
}

void ContentSizeFitter::Arrange() {
    Vec2 wanted = Frame().Size();
    if (const Ref<LayoutGroup> group = Self().Get<LayoutGroup>())
        wanted = group->PreferredSize();
    else if (const Ref<Text> text = Self().Get<Text>())
        wanted = {text->PreferredWidth(), text->PreferredHeight()};
    // Picks per axis: 300 by 80 wanting 420 by 50, with only the width fitted, becomes 420 by 80.
    wanted = glm::mix(Frame().Size(), wanted, glm::bvec2(m_width, m_height));
    if (glm::distance(wanted, Frame().Size()) > kSameLength)
        Frame().SetSize(wanted);
}

}  // namespace Engine
