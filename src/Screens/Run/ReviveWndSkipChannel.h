#pragma once

#include "Framework/Windows/Window.h"

/// The revive offer whose only way on is the next song.
class ReviveWndSkipChannel : public Window<ReviveWndSkipChannel> {};
