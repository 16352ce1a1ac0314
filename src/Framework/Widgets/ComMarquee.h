#pragma once

#include "Engine/Ui/Graphic.h"
#include "Framework/Framework.h"

namespace ZorvikFramework {

/// Slides a graphic that is wider than this frame back and forth, so that all of it can be read.
class ComMarquee : public Engine::UiComponent {
public:
    Ref<Engine::Graphic> graphic;
    /// An optional companion, which moves under its other parent when the graphic overflows.
    Ref<Engine::RectTransform> likeStateItem;
    Ref<Engine::RectTransform> likeStateItemParent;
    float padding = 0;  // how far past each end it travels
    float speed = 1;    // units a frame
    /// Measuring also switches the graphic's size fitting, and puts one that fits at the left edge.
    bool NeedResetGraphic = false;

    static void Describe(Engine::Fields<ComMarquee>& fields);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void Measure();
    void ResetGraphic();

    bool m_needMove = false;
    float m_overflow = 0;
    float m_direction = -1;
};

}  // namespace ZorvikFramework
