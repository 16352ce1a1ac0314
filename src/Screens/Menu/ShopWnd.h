#pragma once

#include "Framework/Windows/Window.h"

/// The shop of the ball runner's characters.
class ShopWnd : public Window<ShopWnd> {};
