#pragma once

#include "Framework/Windows/UIWidget.h"

/// Shows the end of the log over the game.
class LogConsole : public UIWidget {
public:
    int Lines = 14;

    static void Describe(Engine::Fields<LogConsole>& fields);

private:
    void OnEnable() override { StartRoutine(Follow()); }
    Engine::Routine Follow();
    std::string LatestLines() const;
};
