#pragma once

#include "Engine/Ui/Text.h"
#include "Engine/Ui/Toggle.h"
#include "Framework/Windows/UIWidget.h"

/// A tab of the song list that is a toggle.
class ISongListTab : public UIWidget {
public:
    Engine::Toggle& Toggle() const { return Self().Require<Engine::Toggle>(); }
    void SetAlpha(float alpha);
};
