/*
 * Writes a frame rate with two decimals into a label that can be hidden.
 */
#pragma once

#include "Framework/Windows/UIItem.h"

/// The frame-rate label.
class UIFps : public UIItem {
public:
    void ShowRate(float framesPerSecond) { SetText("UIFps", fmt::format("{:.2f}", framesPerSecond)); }
    void EnableMask(bool turn) { SetVisible("UIFps", turn); }
};
