#include "Engine/Ui/UiComponent.h"

namespace Engine {

RectTransform& UiComponent::Frame() const {
    // Looks the rectangle up on first use and keeps the reference.
    if (!m_frame)
        m_frame = Self().GetOrAdd<RectTransform>();
    return *m_frame;
}

}  // namespace Engine
