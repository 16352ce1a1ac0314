#pragma once

#include "Framework/Framework.h"

namespace ZorvikFramework {

/// The canvases of the UI root, from the bottom up.
enum class ECanvasLayer { Main, SubWindow, Popup, MessageBox, Common, Guide };

}  // namespace ZorvikFramework
