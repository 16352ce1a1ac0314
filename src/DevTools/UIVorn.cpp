/*
 * Shows the current language and steps through the supported ones with two buttons, wrapping at
 * both ends.
 */
#include "DevTools/UIVorn.h"

#include "Data/DataManager.h"
#include "Framework/Core/LanguagesManager.h"

void UIVorn::Initialize() {
    SetText("Text", DataManager::Language.Get());
    OnClick("ButtonUp", [this] { Step(-1); });
    OnClick("ButtonDown", [this] { Step(1); });
}

void UIVorn::Step(int by) {
    const std::vector<std::string>& languages = LanguagesManager::Instance().SupportedList();
    const auto current = std::ranges::find(languages, DataManager::Language.Get());
    // A language that is not listed counts as place -1, so stepping down lands on the first and
    // stepping up on the last.
    const std::ptrdiff_t next = (current == languages.end() ? -1 : current - languages.begin()) + by;
    const std::string language = next < 0 ? languages.back() : languages[next % languages.size()];

    DataManager::Language = language;
    SetText("Text", language);
    LanguagesManager::Instance().InitLanguage();
}
