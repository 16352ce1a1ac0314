/*
 * Declares the popup that HomeWnd opens once a room's furnishing count is full.
 */
#pragma once

#include "Framework/Windows/Window.h"

/// Celebrates a finished room.
class PopupWnd : public Window<PopupWnd> {
public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

    void Celebrate(int roomId);

private:
    void OnOpen() override;
};
