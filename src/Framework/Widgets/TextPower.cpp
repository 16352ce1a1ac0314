/*
 * Replaces the blanks in a text by no-break spaces, on creation and whenever the text's geometry
 * changes.
 */
#include "Framework/Widgets/TextPower.h"

#include "Engine/Core/Strings.h"
#include "Engine/Ui/Text.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(TextPower);

void TextPower::OnCreate() {
    Self().Require<Engine::Text>().OnGeometryChanged.Add(this, [this] { BindWords(); });
    BindWords();
}

void TextPower::BindWords() {
    constexpr std::string_view kNoBreakSpace = "\u00a0";
    auto& text = Self().Require<Engine::Text>();
    // SetText may report changed geometry again; with no blanks left, this ends it.
    if (text.GetText().find(' ') != std::string::npos)
        text.SetText(Engine::ReplaceAll(text.GetText(), " ", kNoBreakSpace));
}

}  // namespace ZorvikFramework
