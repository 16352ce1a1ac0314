#pragma once

#include "Framework/Windows/Window.h"

/// The results of a run.
class SettlementWnd : public Window<SettlementWnd> {
public:
    std::string_view PrefabName() const override { return "NewStyleSettlementWnd"; }
};
