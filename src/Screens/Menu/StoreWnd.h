#pragma once

#include "Data/EStoreType.h"
#include "Framework/Windows/Window.h"

/// The store of looks.
class StoreWnd : public Window<StoreWnd> {};
