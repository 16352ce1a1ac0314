#pragma once

#include "Data/EStoreType.h"
#include "Framework/Windows/Window.h"

/// The store of looks that the prepare screen opens.
class NewStoreWnd : public Window<NewStoreWnd> {
public:
    void ClickToggle(EStoreType /*tab*/) {}
};
