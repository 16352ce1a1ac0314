/*
 * Runs a search from the box to the rows. Each change of the text is split into words, the derived
 * screen collects its matches and gives the kinds of rows, and the list then asks back through
 * BindMatch for every match it draws.
 */
#include "Screens/Menu/Songs/SearchScreen.h"

#include "Engine/Ui/InputField.h"
#include "Framework/Windows/UIRoot.h"
#include "Screens/Menu/SongListWnd.h"
#include "Screens/Menu/Songs/SearchResultList.h"
#include "Screens/Menu/Songs/SearchWords.h"

void SearchScreen::OnOpen() {
    WinStyle += WindowStyle::Background | WindowStyle::HideResources;
    UIRoot::Instance().ShowResourceBar(false);
    UIRoot::Instance().ShowMainMenu(false);

    const Ref<Engine::InputField> box = Control<Engine::InputField>("SearchBox");
    box->OnValueChanged.Add(this, [this](const std::string& text) { Search(text); });
    box->Focus();
    OnClick("cancelRaycaster", [this] { OnClickClose(); });
    OnClick("CleanTxtBtn", [box] {
        box->SetText("");
        box->Focus();
    });
    // Set before the first search, whose rows already need it.
    Control<SearchResultList>("Results")->BindMatch = {this,
                                                       [this](Object& card, int match) { BindMatch(card, match); }};
    // Builds the first rows without waiting for a change to the box.
    Engine::Delay(this, 0, [this, box] { Search(box->GetText()); });
}

void SearchScreen::OnClose() {
    if (!SongListWnd::Exist())  // which keeps the bar hidden, and shows it when it goes
        UIRoot::Instance().ShowResourceBar(true);
    UIRoot::Instance().ShowMainMenu(true);
}

void SearchScreen::Search(std::string_view str) {
    // FindRows has finished collecting before SetRows starts, so the cells are bound to the new
    // matches.
    Control<SearchResultList>("Results")->SetRows(FindRows(SearchWords(str)));
}
