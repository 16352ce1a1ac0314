/*
 * Measures the graphic against this frame and, if it is at least as wide, moves it a step each
 * frame between two turning points. Measuring starts a frame late and is repeated whenever the
 * graphic's geometry changes.
 */
#include "Framework/Widgets/ComMarquee.h"

#include "Engine/Ui/ContentSizeFitter.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(ComMarquee);

void ComMarquee::Describe(Engine::Fields<ComMarquee>& fields) {
    fields.Add("graphic", &ComMarquee::graphic)
        .Add("likeStateItem", &ComMarquee::likeStateItem)
        .Add("likeStateItemParent", &ComMarquee::likeStateItemParent)
        .Add("padding", &ComMarquee::padding)
        .Add("speed", &ComMarquee::speed)
        .Add("NeedResetGraphic", &ComMarquee::NeedResetGraphic);
}

void ComMarquee::OnFirstFrame() {
    // By the next frame the layout has given the graphic its size.
    Engine::Delay(this, 0, [this] {
        graphic->OnGeometryChanged.Add(this, [this] { Measure(); });
        Measure();
    });
}

void ComMarquee::Measure() {
    m_needMove = graphic->Frame().Width() >= Frame().Width();
    if (NeedResetGraphic)
        ResetGraphic();
    // Taken after ResetGraphic, which may have changed the width.
    m_overflow = graphic->Frame().Width() - Frame().Width();
}

void ComMarquee::ResetGraphic() {
    auto& fitter = graphic->Self().Require<Engine::ContentSizeFitter>();
    if (!m_needMove) {
        // With centred anchors and pivot, a graphic of 60 in a frame of 100 goes to -20, where the
        // left edges meet.
        graphic->Frame().SetAnchoredPosition({(graphic->Frame().Width() - Frame().Width()) / 2, 0});
        fitter.SetFitsWidth(false);
    } else if (likeStateItem) {
        fitter.SetFitsWidth(true);
        likeStateItem->Self().SetParent(likeStateItemParent->Self());
        likeStateItem->SetAnchoredPosition(Vec2(0));
    }
}

void ComMarquee::OnUpdate() {
    if (!m_needMove)
        return;
    Engine::RectTransform& rect = graphic->Frame();
    const float x = rect.AnchoredPosition().x + m_direction * speed;
    rect.SetAnchoredX(x);
    // With an overflow of 40, padding 10 and a centred pivot, it turns at 30 and -30. The
    // direction is set, not flipped, so overshooting cannot make it jitter.
    if (x >= padding + m_overflow * rect.Pivot().x)
        m_direction = -1;
    else if (x <= -(padding + m_overflow * (1 - rect.Pivot().x)))
        m_direction = 1;
}

}  // namespace ZorvikFramework
