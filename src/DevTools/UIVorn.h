#pragma once

#include "Framework/Windows/UIItem.h"

/// Steps through the languages, over whatever screen is open.
class UIVorn : public UIItem {
private:
    void Initialize() override;
    void Step(int by);
};
