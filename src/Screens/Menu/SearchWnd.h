#pragma once

#include "Framework/Windows/Window.h"

/// Finds songs by name.
class SearchWnd : public Window<SearchWnd> {};
