#pragma once

#include "Engine/Animation/Tween.h"
#include "Framework/Windows/Window.h"

#include <deque>
#include <string>
#include <vector>

namespace ZorvikFramework {

/// Toasts: short messages that rise, stay a moment and fade, without disturbing the screen below.
class HintBoxWnd : public Window<HintBoxWnd> {
public:
    using Window::Show;
    /// The text is localised already. It is dropped when three are waiting.
    static void Show(std::string message);

    /// The window stays open between messages, with nothing to see.
    bool HasMessage() const { return !m_lines.empty() || !m_waiting.empty(); }

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }
    bool CanBeActiveWindow() const override { return false; }

private:
    struct Line {
        Ref<Object> Body;
        Engine::Tween Life;
    };

    void OnOpen() override;
    void ShowMessage(std::string message);
    void Update();
    void PushLinesUp();
    void SpawnMessageLine(std::string message);
    void RemoveLine(const Ref<Object>& body);

    Ref<Object> m_lineTemplate;
    std::deque<std::string> m_waiting;
    std::vector<Line> m_lines;  // newest first
    float m_timeToNextLine = 0;
};

}  // namespace ZorvikFramework
