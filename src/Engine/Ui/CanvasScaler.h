#pragma once

#include "Engine/Scene/Object.h"

namespace Engine {

/// Says how many design units of its canvas span the screen. A canvas without one takes these defaults.
class CanvasScaler : public Component {
public:
    static inline const Vec2 kDesignSize{1080, 1920};

    static void Describe(Fields<CanvasScaler>& fields);

    /// At 0 the design's width fills the screen, at 1 its height.
    float Match() const { return m_match; }
    void SetMatch(float match);

private:
    float m_match = 0;
};

}  // namespace Engine
