/*
 * Shows the text of a key on the object's 3D or UI text and renews it when the language changes.
 * Creation, language change and key change all end in `RefreshText`.
 */
#include "Framework/Core/UILocalization.h"

#include "Engine/Render/TextMesh.h"
#include "Engine/Ui/Text.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(UILocalization);
REGISTER_COMPONENT(LocalizationDynamic);

void UILocalization::Describe(Engine::Fields<UILocalization>& fields) {
    fields.Add("Key", &UILocalization::Key).Add("isHideSpecail", &UILocalization::isHideSpecail);
}

void UILocalization::OnCreate() {
    LanguagesManager::Instance().OnLanguageChange.Add(this, [this] { RefreshText(); });
    RefreshText();
}

void UILocalization::ChangeKey(std::string newKey) {
    Key = std::move(newKey);
    RefreshText();
}

void UILocalization::RefreshText() {
    // An object without a key keeps the text it already has.
    if (Key.empty())
        return;
    // Only "{0}" is cut out; a "{1}" in the text is left alone.
    const std::string text = isHideSpecail ? Engine::ReplaceAll(Name(Key), "{0}", "") : Name(Key);
    if (const auto mesh = Self().Get<Engine::TextMesh>())
        mesh->SetText(text);
    else
        Self().Require<Engine::Text>().SetText(text);
}

void LocalizationDynamic::OnCreate() {
    // With several such objects, the latest to be created takes the place of the one before.
    Instance = this;
    UILocalization::OnCreate();
}

}  // namespace ZorvikFramework
