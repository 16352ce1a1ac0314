/*
 * Closes the card on its button, then starts the run if the PrepareWnd is still there.
 */
#include "Screens/Run/TutorialScreen.h"

#include "Screens/Run/PrepareWnd.h"
#include "Screens/ScreenActions.h"

void TutorialScreen::OnOpen() {
    OnClick("StartBtn", [this] { OnStart(); });
    ScreenActions::ReportPage("TutorialWnd");
}

void TutorialScreen::OnStart() {
    Close();
    if (PrepareWnd::Exist())
        PrepareWnd::StartGame();
}
