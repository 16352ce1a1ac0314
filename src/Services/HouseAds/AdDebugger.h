#pragma once

#include "Framework/Windows/UIWidget.h"

/// The developer's panel on the state of the ad units.
class AdDebugger : public UIWidget {
public:
    static void Open(std::string report);
};
