#pragma once

#include "Framework/App/GlobalFunc.h"

/// Opens windows as `GlobalFunc` does, but leaves fog and banner alone, and logs how long it took.
namespace ZorvikFramework::UIGlobalFunc {

using GlobalFunc::PreloadWnd;

void OpenWnd(IWindow& window, const Callback<>& onOpen);

template <class T>
void OpenWnd(const Callback<>& onOpen = {}) {
    OpenWnd(*T::Instance(), onOpen);
}

}  // namespace ZorvikFramework::UIGlobalFunc
