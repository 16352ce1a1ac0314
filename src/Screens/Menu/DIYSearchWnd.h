#pragma once

#include "Framework/Windows/Window.h"

/// Lists the device's audio files for import.
class DIYSearchWnd : public Window<DIYSearchWnd> {};
