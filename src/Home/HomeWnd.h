#pragma once

#include "Framework/Windows/Window.h"

/// The HUD of the home.
class HomeWnd : public Window<HomeWnd> {};
