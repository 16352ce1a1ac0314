#pragma once

#include "Framework/Windows/Window.h"

/// The developer console.
class CheatWnd2 : public Window<CheatWnd2> {};
