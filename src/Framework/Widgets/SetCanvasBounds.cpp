/*
 * Turns the screen's safe area into anchors for the "SafeArea" child, as fractions of the screen.
 * On the first frame a notch height known to the phone replaces the field's. After that the
 * anchors are only written when the fractions differ from those last applied.
 */
#include "Framework/Widgets/SetCanvasBounds.h"

#include "Engine/Host/Phone.h"
#include "Engine/Host/Screen.h"
#include "Engine/Ui/RectTransform.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(SetCanvasBounds);

void SetCanvasBounds::Describe(Engine::Fields<SetCanvasBounds>& fields) {
    fields.Add("hasNotch", &SetCanvasBounds::hasNotch).Add("notchHeight", &SetCanvasBounds::notchHeight);
}

void SetCanvasBounds::OnFirstFrame() {
    hasNotch |= Engine::Phone::NotchHeight.has_value();
    notchHeight = Engine::Phone::NotchHeight.value_or(notchHeight);
}

void SetCanvasBounds::OnUpdate() {
    const Vec2 screen = Engine::Screen::Size();
    Engine::Rect pixels = Engine::Screen::SafeArea();
    pixels.Min.y = 0;
    if (hasNotch)
        pixels.Max.y = screen.y - notchHeight;

    // A notch of 80 on a screen 2000 high puts the top anchor at 1920 / 2000 = 0.96.
    const Engine::Rect area{pixels.Min / screen, pixels.Max / screen};
    if (std::exchange(m_applied, area) == area)
        return;
    auto& panel = Self().Require("SafeArea").Require<Engine::RectTransform>();
    panel.Stretch();
    panel.SetAnchors(area.Min, area.Max);
}

}  // namespace ZorvikFramework
