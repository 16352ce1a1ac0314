#pragma once

#include "Framework/Windows/UIItem.h"

/// The overlay that leads to the developer console.
class UIVorn : public UIItem {};
