#pragma once

#include "Framework/Windows/UIItem.h"

/// The frame-rate label.
class UIFps : public UIItem {};
