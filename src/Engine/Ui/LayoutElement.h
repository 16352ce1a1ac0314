#pragma once

#include "Engine/Scene/Object.h"

namespace Engine {

/// Tells a layout group how to treat its object.
class LayoutElement : public Component {
public:
    static void Describe(Fields<LayoutElement>& fields);

    bool IsIgnored() const { return m_ignore; }
    /// A negative length leaves that axis to the object.
    Vec2 PreferredSize() const { return m_preferred; }
    void SetPreferredSize(Vec2 size);

private:
    bool m_ignore = false;
    Vec2 m_preferred{-1};
};

}  // namespace Engine
