#pragma once

#include "Engine/Ui/Layout.h"

namespace Engine {

/// Sizes its object to its text or its layout group.
class ContentSizeFitter : public Layout {
public:
    static void Describe(Fields<ContentSizeFitter>& fields);

    bool FitsWidth() const { return m_width; }
    void SetFitsWidth(bool fits);

private:
    void Arrange() override;

    bool m_width = false;
    bool m_height = false;
};

}  // namespace Engine
