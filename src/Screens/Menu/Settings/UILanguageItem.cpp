/*
 * Draws one language from its packed data string and passes that string on when its toggle
 * changes. The toggle's state comes from the stored language, not from the tap.
 */
#include "Screens/Menu/Settings/UILanguageItem.h"

#include "Data/DataManager.h"
#include "Engine/Core/Strings.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Toggle.h"

namespace {

/// Evens out how large the scripts look.
float FontSizeOf(std::string_view name) {
    if (name == "日本語" || name == "简体中文" || name == "繁体中文")
        return 46;
    return name == "العربية" ? 60 : 48;
}

}  // namespace

void UILanguageItem::Initialize() {
    Control<Engine::Toggle>("Toggle")->OnValueChanged.Add(this, [this] {
        if (onClickAction)
            onClickAction(std::any_cast<std::string>(Data()));
    });
}

void UILanguageItem::OnUpdate() {
    // Data of another type than `std::string` makes the cast throw. A string without "_" or with
    // an empty key leaves the item as it was.
    const std::vector<std::string> parts = Engine::Split(std::any_cast<std::string>(Data()), '_');
    if (parts.size() < 2 || parts[0].empty())
        return;
    for (const char* label : {"NameText", "Text"}) {
        Control<Engine::Text>(label)->SetFontSize(FontSizeOf(parts[1]));
        SetText(label, parts[1]);
    }
    const bool isCurrent = DataManager::Language == parts[0];
    Control<Engine::Toggle>("Toggle")->SetIsOn(isCurrent);
    // Both labels hold the same name, but this one is enabled only for the language in use.
    Control<Engine::Text>("Text")->SetEnabled(isCurrent);
}
