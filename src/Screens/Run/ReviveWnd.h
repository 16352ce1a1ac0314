#pragma once

#include "Framework/Windows/Window.h"

/// Offers ways to go on after a fall.
class ReviveWnd : public Window<ReviveWnd> {};
