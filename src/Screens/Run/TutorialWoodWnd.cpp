#include "Screens/Run/TutorialWoodWnd.h"

// Lists it among the windows that can be opened by name.
template class ZorvikFramework::Window<TutorialWoodWnd, TutorialScreen>;
