#pragma once

#include "Run/AttackType.h"

/// What a ball run shows on the HUD. Each does nothing while there is none.
namespace BallHud {

void ShowJudgement(AttackType judgement);
void ShowPauseButton(bool shown);
/// Takes the pause button, the score and the praise out of the way of the last flight.
void ClearForFinish();

}  // namespace BallHud
