#pragma once

#include "Framework/Windows/Window.h"
#include "Screens/Run/TutorialScreen.h"

/// Explains the log that chases the ball.
class TutorialWoodWnd : public Window<TutorialWoodWnd, TutorialScreen> {};
