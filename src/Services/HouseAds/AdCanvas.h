#pragma once

#include "Framework/Framework.h"

/// What the house's cards, banner and debugger share. They are no windows: each has a canvas above the game's.
namespace AdCanvas {

/// Makes one from "UI/Ads/" + name. It outlives scene loads.
Ref<Object> Create(const std::string& name);
/// Scales one as the game's canvases are. A window may change its shape at any time.
void MatchScreen(Object& canvas);
/// Shows one child of `creatives` and hides the others; the turns go round.
Object& ShowCreative(Object& creatives, int turn);

}  // namespace AdCanvas
