/*
 * Queues short messages and turns them one by one into animated copies of a hidden template line.
 * `Show` opens the window and fills the queue; `Update`, run each frame, trims it, waits out the
 * gap, pushes older lines up and spawns the next. `m_lines` holds the lines that have neither
 * finished nor been pushed out, and each line's own sequence removes it at the end.
 */
#include "Framework/Windows/HintBoxWnd.h"

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiTweens.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Windows/ControlHelper.h"

namespace ZorvikFramework {

namespace {

constexpr std::size_t kMostAccepted = 3;  // waiting at once; each frame cuts them to kMostKept
constexpr std::size_t kMostKept = 2;
constexpr std::size_t kOlderLinesKept = 2;

constexpr float kSecondsBetweenLines = 0.3f;
constexpr float kStepSeconds = 0.15f;  // of a rise, and of fading in or out
constexpr float kHoldSeconds = 1.5f;
constexpr float kPushedOutSeconds = 0.3f;
constexpr float kStartY = -530;
constexpr float kRise = 50;

Engine::Tween Rise(const Ref<Object>& line) {
    // Relative, so rises add up: a line starts at -530, settles at -480 and goes to -430 when the
    // next one comes. A rise takes 0.15 seconds and lines come at least 0.3 apart, so one ends
    // before the next begins.
    return Engine::Tween::LocalMoveY(line, kRise, kStepSeconds).SetRelative();
}

Engine::Tween Fade(const Ref<Object>& line, float alpha, float seconds) {
    return Engine::UiTweens::Fade(line->Require<Engine::CanvasGroup>(), alpha, seconds);
}

}  // namespace

void HintBoxWnd::Show(std::string message) {
    const std::shared_ptr<HintBoxWnd> window = GlobalFunc::OpenWnd<HintBoxWnd>();
    window->ShowMessage(std::move(message));
    window->WndObject()->SetParent(window->OwnCanvas().Self());
}

void HintBoxWnd::OnOpen() {
    m_lineTemplate = Control("message");
    m_lineTemplate->SetActive(false);
    ControlHelper::Attach(*WndObject()).EachFrame = {this, [this] { Update(); }};
    WndObject()->Require<Engine::Canvas>().SortingLayer = OwnCanvas().SortingLayer;
}

void HintBoxWnd::ShowMessage(std::string message) {
    if (m_waiting.size() >= kMostAccepted)
        return;
    // The countdown stands still while the queue is empty. Without this reset, a message that
    // comes long after the last line has gone would still wait out the old gap.
    if (m_lines.empty())
        m_timeToNextLine = 0;
    m_waiting.push_back(std::move(message));
}

void HintBoxWnd::Update() {
    if (m_waiting.empty())
        return;
    // The oldest go first: of A, B and C queued within one frame, A is never shown.
    while (m_waiting.size() > kMostKept)
        m_waiting.pop_front();
    if (m_timeToNextLine > 0) {
        m_timeToNextLine -= Engine::Time::Delta();
        return;
    }
    m_timeToNextLine = kSecondsBetweenLines;
    // Must come before the spawn, or the new line would be pushed up on top of its own rise.
    PushLinesUp();
    SpawnMessageLine(std::move(m_waiting.front()));
    m_waiting.pop_front();
}

void HintBoxWnd::PushLinesUp() {
    for (const Line& line : m_lines)
        Rise(line.Body);
    // Runs before the new line is added, so at most three are tracked: two older ones and the new
    // one.
    for (; m_lines.size() > kOlderLinesKept; m_lines.pop_back()) {
        const Ref<Object> body = m_lines.back().Body;
        // Stops the line's own sequence, which would otherwise fade and remove the same object
        // alongside the fade below.
        m_lines.back().Life.Kill();
        Fade(body, 0, kPushedOutSeconds).OnComplete(body, [body] { body->Destroy(); });
    }
}

void HintBoxWnd::SpawnMessageLine(std::string message) {
    const Ref<Object> body = Engine::Instantiate(*m_lineTemplate, WndObject());
    body->SetActive(true);
    body->SetLocalPosition({0, kStartY, 0});
    body->Require<Engine::CanvasGroup>().Alpha = 0;
    SetText(Control("Content", body), std::move(message));

    Engine::Sequence life(body);
    // The rise runs together with the fade-in. In all a line lives 0.15 + 1.5 + 0.15 = 1.8 seconds
    // unless it is pushed out earlier.
    life.Append(Fade(body, 1, kStepSeconds)).Join(Rise(body)).AppendInterval(kHoldSeconds);
    life.Append(Fade(body, 0, kStepSeconds)).OnComplete(this, [this, body] { RemoveLine(body); });
    // New lines go to the front because `PushLinesUp` takes the oldest from the back.
    m_lines.insert(m_lines.begin(), {body, life});
}

void HintBoxWnd::RemoveLine(const Ref<Object>& body) {
    std::erase_if(m_lines, [&](const Line& line) { return line.Body == body; });
    body->Destroy();
}

}  // namespace ZorvikFramework
