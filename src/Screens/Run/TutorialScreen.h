#pragma once

#include "Framework/Windows/IWindow.h"

/// A card that explains something, and starts the run when it is put away.
class TutorialScreen : public IWindow {
protected:
    void OnOpen() override;
    virtual void OnStart();
};
