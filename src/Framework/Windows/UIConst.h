#pragma once

#include "Framework/Framework.h"

namespace ZorvikFramework {

/// The constants of the windows.
struct UIConst {
    static constexpr float UI_Fade_Time = 1;  // seconds
    static constexpr int MaxPopWndCount = 2;  // in each pop-up list
};

}  // namespace ZorvikFramework
