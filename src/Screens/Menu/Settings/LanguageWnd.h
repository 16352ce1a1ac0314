#pragma once

#include "Framework/Windows/Window.h"

/// The languages, each in its own script; a tap switches to one.
class LanguageWnd : public Window<LanguageWnd> {
private:
    void OnOpen() override;
    void OnClickItem(const std::string& data);
};
