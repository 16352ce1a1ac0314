#pragma once

#include "Engine/Ui/UiComponent.h"

namespace Engine {

/// Sizes or places rectangles. Layouts run at the end of any frame in which a size, a text or a list of children
/// has changed.
class Layout : public UiComponent {
public:
    static void Invalidate();
    /// Runs them now, for code that needs their result in this frame.
    static void Refresh();

protected:
    static constexpr float kSameLength = 0.01f;  // sizes closer than this are left alone, so that layouts settle

    virtual void Arrange() = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnChildrenChanged() override { Invalidate(); }
};

}  // namespace Engine
