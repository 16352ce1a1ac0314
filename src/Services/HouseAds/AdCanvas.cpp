/*
 * Loads the ad canvases, keeps their scaling in step with the kind of device, and picks which
 * creative is visible.
 */
#include "Services/HouseAds/AdCanvas.h"

#include "Engine/Ui/CanvasScaler.h"
#include "Framework/Core/Utils.h"

namespace AdCanvas {

Ref<Object> Create(const std::string& name) {
    const Ref<Object> canvas = Engine::Instantiate("UI/Ads/" + name);
    canvas->KeepAcrossScenes();
    MatchScreen(*canvas);
    return canvas;
}

void MatchScreen(Object& canvas) {
    const float match = Utils::IsPad() ? 1 : 0;
    if (auto& scaler = canvas.Require<Engine::CanvasScaler>(); scaler.Match() != match)
        scaler.SetMatch(match);
}

Object& ShowCreative(Object& creatives, int turn) {
    // With three children, turn 4 shows child 1. There must be at least one child, as a remainder
    // by zero is undefined.
    const int shown = turn % creatives.ChildCount();
    for (int index = 0; index < creatives.ChildCount(); ++index)
        creatives.Child(index).SetActive(index == shown);
    return creatives.Child(shown);
}

}  // namespace AdCanvas
