#pragma once

#include "Framework/Framework.h"

namespace ZorvikFramework {

/// A window's option flags: `WinStyle += WindowStyle::Background | WindowStyle::HideResources`.
class WindowStyle {
public:
    enum Flag {
        KeepOriginal = 1,
        ShowResources = 2,  // lifts the resource bar above the window while it is the active one
        Background = 4,
        Return = 8,
        MainMenu = 16,
        CullingMask = 32,  // the UI camera sees only the GUI layer while the window is open
        HideResources = 64,
        InRootLayer = 128,  // fills the canvas, not just its safe area
        BackgroundBlur = 256,
        HideProfile = 512,
        IgnoreBlur = 1024,
    };

    explicit WindowStyle(int flags = 0) : m_flags(flags) {}

    /// Any one of them.
    bool Contains(int flags) const { return (m_flags & flags) != 0; }
    bool IsEmpty() const { return m_flags == 0; }
    void Clear() { m_flags = 0; }

    WindowStyle operator+(int flags) const { return WindowStyle(m_flags | flags); }
    WindowStyle operator-(int flags) const { return WindowStyle(m_flags & ~flags); }
    WindowStyle& operator+=(int flags) { return *this = *this + flags; }

private:
    int m_flags;
};

}  // namespace ZorvikFramework
