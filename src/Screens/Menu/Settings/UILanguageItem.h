#pragma once

#include "Framework/Windows/UIItem.h"

/// One language to choose. Its data is a `std::string`: the language's key, "_" and its own name.
class UILanguageItem : public UIItem {
public:
    /// Gets the data.
    Callback<const std::string&> onClickAction;

private:
    void Initialize() override;
    void OnUpdate() override;
};
