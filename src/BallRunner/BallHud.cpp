/*
 * Passes requests on to the run's window, finding controls by name through SetShown, which drops a
 * request when the window or the control is missing.
 */
#include "BallRunner/BallHud.h"

#include "Screens/Run/IngameWnd.h"

namespace BallHud {
namespace {

void SetShown(std::string_view name, bool shown) {
    if (!IngameWnd::Exist())
        return;
    if (const Ref<Object> control = IngameWnd::Instance()->WndObject()->FindBelow(name))
        control->SetActive(shown);
}

}  // namespace

void ShowJudgement(AttackType judgement) {
    if (IngameWnd::Exist())
        IngameWnd::Instance()->PlayAttackTypeAnim(judgement);
}

void ShowPauseButton(bool shown) {
    SetShown("PauseBtn", shown);
}

// Names go through SetShown one at a time, so a missing one does not keep the rest on screen.
void ClearForFinish() {
    for (const char* name : {"PauseBtn", "ScoreTxt", "PerfectPanel", "GOOD", "EXCELLENT", "MARVELOUS"})
        SetShown(name, false);
}

}  // namespace BallHud
