/*
 * Lists the supported languages and switches to the one tapped. Each item carries its key and
 * shown name in one string, which comes back with the tap and is cut apart again.
 */
#include "Screens/Menu/Settings/LanguageWnd.h"

#include "Data/DataManager.h"
#include "Framework/Core/UILocalization.h"
#include "Screens/Menu/Settings/UILanguageItem.h"

void LanguageWnd::OnOpen() {
    WinStyle += WindowStyle::Background | WindowStyle::HideResources;
    OnClick("CloseBtn", [this] { Close(); });
    OnClick("BackBtn", [this] { Close(); });

    const LanguagesManager& languages = LanguagesManager::Instance();
    // `index` walks the shown names in step with the keys, so both lists need the same order and
    // length.
    for (std::size_t index = 0; const std::string& key : languages.SupportedList()) {
        const Ref<UILanguageItem> item = UIItem::Create<UILanguageItem>(Control("Content"), key);
        item->SetData(key + "_" + languages.supportedListShow[index++]);
        item->onClickAction = {this, [this](const std::string& data) { OnClickItem(data); }};
    }
}

void LanguageWnd::OnClickItem(const std::string& data) {
    // The key ends at the first "_", so no key may contain one.
    DataManager::Language = data.substr(0, data.find('_'));
    LanguagesManager::Instance().InitLanguage();
    if (LocalizationDynamic::Instance)
        LocalizationDynamic::Instance->RefreshText();
    Close();
}
