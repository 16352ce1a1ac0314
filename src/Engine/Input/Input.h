#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Signal.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Return, Escape, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End,
};
// clang-format on

/// What the player did in one frame. The mouse is touch 0, and it goes down or up at most once a frame.
struct InputFrame {
    Vec2 Pointer;  // pixels from the bottom left of the game's screen
    Vec2 PointerDelta;
    bool Pressed = false;
    bool Held = false;  // true on the frame of the press, false on that of the release
    bool Released = false;
    float Wheel = 0;  // notches, positive away from the player
    std::string Text;
    std::vector<Key> KeysPressed;
    std::vector<Key> KeysHeld;
};

/// Polled input.
namespace Input {

Vec2 Pointer();
Vec2 PointerDelta();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
/// `KeyPressed`, if the game was started with developer keys.
bool DeveloperKeyPressed(Key key);

/// Raised with a file that was dropped on the window.
Signal<const std::filesystem::path&>& OnFileDropped();

/// While captured, as by a full-screen ad, polling sees nothing. A press that is held when the capture begins is
/// reported as released, and one that is held when it ends is never seen.
void SetCaptured(bool captured);
/// While an input field has the focus, polling sees no keys.
void SetTyping(bool typing);
/// This frame's input as it came, for the UI.
const InputFrame& Raw();

// For the window and the playtest driver. Events queue up, and each frame takes those it can hold.
void MovePointer(Vec2 pixels);
void SetPointerDown(bool down);
void TurnWheel(float notches);
void SetKeyDown(Key key, bool down);
void Type(std::string text);
void DropFile(std::filesystem::path file);
void AllowDeveloperKeys(bool allowed);
/// Nothing held, queued, captured or typed, as at a launch.
void Forget();
void BeginFrame();

}  // namespace Input
}  // namespace Engine
