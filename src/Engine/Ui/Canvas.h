#pragma once

#include "Engine/Ui/UiComponent.h"

namespace Engine {

/// The root of a tree of UI, which covers the screen. Inside another canvas it is an ordinary rectangle whose subtree
/// is sorted on its own. Higher layers, then higher orders, draw on top and take taps first.
class Canvas : public UiComponent {
public:
    int SortingLayer = 0;
    int SortingOrder = 0;

    static void Describe(Fields<Canvas>& fields);

    /// The live canvases, bottom first.
    static std::vector<Canvas*> Sorted();
    static void FitAllToScreen();

    bool IsRoot() const;
    /// Sizes and scales a root canvas to the screen.
    void FitToScreen();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
