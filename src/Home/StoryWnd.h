#pragma once

#include "Framework/Windows/Window.h"

/// Tells a chapter of the story.
class StoryWnd : public Window<StoryWnd> {
    void OnOpen() override {
        OnClick("SkipBtn", [this] { Close(); });
    }
};
