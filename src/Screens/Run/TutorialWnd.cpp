/*
 * Picks one of two pictures by channel, and clears the first-start flag before the base class
 * closes the card and starts the run.
 */
#include "Screens/Run/TutorialWnd.h"

#include "Data/DataManager.h"
#include "Screens/ScreenActions.h"

void TutorialWnd::OnOpen() {
    const bool hasNewPicture = DataManager::OtherChannel() == "124_xinwanfa";
    SetVisible("imgNormal_old", !hasNewPicture);
    SetVisible("imgNormal_new", hasNewPicture);
    TutorialScreen::OnOpen();
}

void TutorialWnd::OnStart() {
    DataManager::IsFirstStart = false;
    ScreenActions::ReportClick("014", "TutorialWnd");
    TutorialScreen::OnStart();
}
