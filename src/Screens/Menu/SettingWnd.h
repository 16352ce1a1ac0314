#pragma once

#include "Framework/Windows/Window.h"

/// The settings.
class SettingWnd : public Window<SettingWnd> {};
