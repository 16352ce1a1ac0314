/*
 * Queues input as it arrives and turns it into one `InputFrame` at each `BeginFrame`. Events are
 * taken from the front until one has to wait; that one and those behind it stay for the next
 * frame, which keeps their order. The game asks about `Polled`, a copy of the pointer that hides
 * it while input is captured, whereas keys are read from `Raw` and filtered at the question.
 * Everything lives in the one `g_input`.
 */
#include "Engine/Input/Input.h"

#include <deque>
#include <variant>

namespace Engine::Input {
namespace {

struct Moved {
    Vec2 To;
};
struct Button {
    bool Down;
};
struct Wheel {
    float Notches;
};
struct KeyChange {
    Key Which;
    bool Down;
};
using Event = std::variant<Moved, Button, Wheel, KeyChange, std::string, std::filesystem::path>;

struct State {
    std::deque<Event> Queue;
    InputFrame Raw;
    InputFrame Polled;  // the pointer as the game may see it
    Signal<const std::filesystem::path&> FileDropped;
    bool Captured = false;
    bool Typing = false;
    bool DeveloperKeys = false;
} g_input;

/// Adds an event to the frame, or answers false when it has to wait for the next: a click stays where it was made, and
/// typed text keeps its order with the editing keys.
struct Taker {
    InputFrame& Frame;

    // A frame holds one button change at most. A click whose down and up arrive together is spread
    // over two frames: `Pressed` in the first, `Released` in the second.
    bool ButtonChanged() const { return Frame.Pressed || Frame.Released; }

    bool operator()(const Moved& moved) const {
        if (ButtonChanged())
            return false;
        Frame.PointerDelta += moved.To - Frame.Pointer;
        Frame.Pointer = moved.To;
        return true;
    }

    bool operator()(const Button& button) const {
        if (ButtonChanged())
            return false;
        // A repeated event for the same state sets neither flag, and so does not hold back what
        // follows.
        if (std::exchange(Frame.Held, button.Down) != button.Down)
            (button.Down ? Frame.Pressed : Frame.Released) = true;
        if (Frame.Pressed)
            Frame.PointerDelta = {};  // the way to the press is no drag
        return true;
    }

    bool operator()(const Wheel& wheel) const {
        Frame.Wheel += wheel.Notches;
        return true;
    }

    bool operator()(const KeyChange& key) const {
        // A press waits behind text already in the frame, since a frame does not record which came
        // first. A release may pass.
        if (key.Down && !Frame.Text.empty())
            return false;
        // Erased before it is added, so a repeating key is listed once in `KeysHeld`, though each
        // repeat counts as a press.
        std::erase(Frame.KeysHeld, key.Which);
        if (key.Down) {
            Frame.KeysPressed.push_back(key.Which);
            Frame.KeysHeld.push_back(key.Which);
        }
        return true;
    }

    bool operator()(const std::string& text) const {
        // Goes by the order of `Key`: a press of `Space` does not delay text, so the space it
        // types can share its frame, but a press of any later key does.
        if (std::ranges::any_of(Frame.KeysPressed, [](Key key) { return key > Key::Space; }))
            return false;
        Frame.Text += text;
        return true;
    }

    bool operator()(const std::filesystem::path& file) const {
        // Handlers run right here, inside `BeginFrame` and before `Polled` is updated. A file
        // dropped during capture is discarded, not kept for later.
        if (!g_input.Captured)
            g_input.FileDropped(file);
        return true;
    }
};

void UpdatePolled() {
    const InputFrame& raw = g_input.Raw;
    InputFrame& polled = g_input.Polled;
    const bool wasHeld = polled.Held;
    polled.Pressed = raw.Pressed && !g_input.Captured;
    // Only a press that the game saw can be held. One made during capture stays hidden after the
    // capture ends, until the button is pressed anew.
    polled.Held = (wasHeld || polled.Pressed) && raw.Held && !g_input.Captured;
    // If capture starts in the middle of a drag, `Held` falls and the game gets a release, though
    // the button is still down.
    polled.Released = wasHeld && !polled.Held;
    polled.PointerDelta = g_input.Captured ? Vec2() : raw.PointerDelta;
    if (!g_input.Captured)
        polled.Pointer = raw.Pointer;
}

bool Sees(const std::vector<Key>& keys, Key key) {
    return !g_input.Captured && !g_input.Typing && std::ranges::find(keys, key) != keys.end();
}

}  // namespace

Vec2 Pointer() {
    return g_input.Polled.Pointer;
}

Vec2 PointerDelta() {
    return g_input.Polled.PointerDelta;
}

bool PointerPressed() {
    // Asked again because capture may begin after this frame's `UpdatePolled`. `PointerReleased`
    // has no such test, so the end of a press still gets through.
    return g_input.Polled.Pressed && !g_input.Captured;
}

bool PointerHeld() {
    return g_input.Polled.Held && !g_input.Captured;
}

bool PointerReleased() {
    return g_input.Polled.Released;
}

bool KeyPressed(Key key) {
    return Sees(g_input.Raw.KeysPressed, key);
}

bool KeyHeld(Key key) {
    return Sees(g_input.Raw.KeysHeld, key);
}

bool DeveloperKeyPressed(Key key) {
    return g_input.DeveloperKeys && KeyPressed(key);
}

Signal<const std::filesystem::path&>& OnFileDropped() {
    return g_input.FileDropped;
}

void SetCaptured(bool captured) {
    g_input.Captured = captured;
}

void SetTyping(bool typing) {
    g_input.Typing = typing;
}

const InputFrame& Raw() {
    return g_input.Raw;
}

void MovePointer(Vec2 pixels) {
    g_input.Queue.push_back(Moved{pixels});
}

void SetPointerDown(bool down) {
    g_input.Queue.push_back(Button{down});
}

void TurnWheel(float notches) {
    g_input.Queue.push_back(Wheel{notches});
}

void SetKeyDown(Key key, bool down) {
    g_input.Queue.push_back(KeyChange{key, down});
}

void Type(std::string text) {
    g_input.Queue.push_back(std::move(text));
}

void DropFile(std::filesystem::path file) {
    g_input.Queue.push_back(std::move(file));
}

void AllowDeveloperKeys(bool allowed) {
    g_input.DeveloperKeys = allowed;
}

// Keeps the file handlers and the developer keys' permission, which are not part of the input
// itself.
void Forget() {
    g_input.Queue.clear();
    g_input.Raw = g_input.Polled = {};
    g_input.Captured = g_input.Typing = false;
}

void BeginFrame() {
    InputFrame& frame = g_input.Raw;
    // Position, button and held keys last from frame to frame; the other fields start afresh. The
    // new frame is built in full before it is assigned, so it can read the old one.
    frame = {.Pointer = frame.Pointer, .Held = frame.Held, .KeysHeld = std::move(frame.KeysHeld)};
    // An event leaves the queue only once it was taken, so a refused one is offered first to the
    // next frame, whose flags are clear.
    while (!g_input.Queue.empty() && std::visit(Taker{frame}, g_input.Queue.front()))
        g_input.Queue.pop_front();
    UpdatePolled();
}

}  // namespace Engine::Input
