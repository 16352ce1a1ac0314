#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine {

/// A component that works on its object's rectangle.
class UiComponent : public Component {
public:
    /// Added to the object if it has none.
    RectTransform& Frame() const;

protected:
    friend class RectTransform;

    virtual void OnResized() {}

private:
    mutable Ref<RectTransform> m_frame;
};

}  // namespace Engine
