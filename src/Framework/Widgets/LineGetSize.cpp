/*
 * Sizes the line once on creation and again whenever the text reports a geometry change, leaving
 * the line's height alone.
 */
#include "Framework/Widgets/LineGetSize.h"

#include "Engine/Ui/Text.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(LineGetSize);

void LineGetSize::Describe(Engine::Fields<LineGetSize>& fields) {
    fields.Add("LinePoint", &LineGetSize::LinePoint);
}

// The width is not capped here but in FitLine: a text 300 wide in a box of 200 gets a line of 200.
Vec2 LineGetSize::GetSize() const {
    const Ref<Engine::Text> text = Self().Get<Engine::Text>();
    return text ? Vec2(text->PreferredWidth(), std::min(text->PreferredHeight(), Frame().Height())) : Vec2(0);
}

void LineGetSize::OnCreate() {
    const Ref<Engine::Text> text = Self().Get<Engine::Text>();
    if (!text || !LinePoint)
        return;
    text->OnGeometryChanged.Add(this, [this] { FitLine(); });
    FitLine();
}

void LineGetSize::FitLine() {
    LinePoint->SetSize({std::min(GetSize().x, Frame().Width()), LinePoint->Height()});
}

}  // namespace ZorvikFramework
