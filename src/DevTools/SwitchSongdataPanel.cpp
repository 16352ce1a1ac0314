/*
 * Lists the tables named in a packaged JSON file that have "songdata" in their names, and stores
 * the one that is clicked. Each entry is a copy of the control "Item", placed below "Content".
 */
#include "DevTools/SwitchSongdataPanel.h"

#include "Data/DataManager.h"
#include "DevTools/CheatWnd2.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Package.h"

void SwitchSongdataPanel::OnOpen() {
    WinStyle += WindowStyle::KeepOriginal | WindowStyle::IgnoreBlur;
    OnClick("CloseBtn", [this] { Close(); });

    const std::string chosen = DataManager::CurrentSongdata;
    SetText("CurrentSongdataName", chosen.empty() ? "未选择" : chosen);

    // Text that does not parse becomes a null `Json`.
    const Engine::Json tables =
        Engine::Json::Parse(Engine::Package::Read("LocalData/Tables.json").value_or("")).value_or(nullptr);
    for (const Engine::Json& table : tables.Items()) {
        if (table.AsString().find("songdata") != std::string::npos)
            AddEntry(table.AsString());
    }
}

void SwitchSongdataPanel::AddEntry(const std::string& table) {
    const Ref<Object> entry = Engine::Instantiate(*Control("Item"), Control("Content"));
    entry->SetName(table);
    // The copy is shown even if its template is inactive.
    entry->SetActive(true);
    SetText(entry, table);
    // Captures its own copy of the name, since the parsed JSON is gone once `OnOpen` returns.
    OnClick(entry, [this, table] { Pick(table); });
}

void SwitchSongdataPanel::Pick(const std::string& table) {
    DataManager::CurrentSongdata = table;
    Close();
    CheatWnd2::CloseIfOpen();
}
