#pragma once

#include <optional>

/// The game's sound output. Sources keep their positions in game time, and the mixer follows them.
namespace Engine::Audio {

/// Scales all sound; 0 is silence, while every source plays on.
float ListenerVolume();
void SetListenerVolume(float volume);

/// The sound device's clock, which moves smoothly between its buffers; none without a device.
std::optional<double> DeviceSeconds();

// For the frame loop.
/// Opens the default device. If this is never called, or there is none, the game is silent.
void OpenDevice();
/// Once a frame, before its steps. Without a device, the mixer is run on by `seconds`.
void BeginFrame(float seconds);
/// Once a frame, after all its steps: tells the mixer what plays, and where it should be.
void EndFrame();
void Shutdown();

}  // namespace Engine::Audio
