#pragma once

#include "Framework/Windows/Window.h"

/// Sells levels of the magnet and of double hair.
class AdsDropWnd : public Window<AdsDropWnd> {};
