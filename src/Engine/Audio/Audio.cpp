/*
 * Drives the mixer, either from SDL's audio callback or, when no device is open, from the frame
 * loop into a buffer that is thrown away. Either way the mixer's clock goes on, and sources are
 * cued against it at the end of the frame. `BeginFrame` sets the clock for those cues, so it has
 * to come before `EndFrame`.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Log.h"

#include <SDL.h>

namespace Engine::Audio {
namespace {

constexpr int kDeviceBuffer = 512;  // samples, about 12 ms

SDL_AudioDeviceID device = 0;
double unmixedSeconds = 0;

void FillDevice(void* /*user*/, Uint8* bytes, int count) {
    // SDL counts bytes, and a `Vec2` is one left and right pair of floats: 4096 bytes are 512
    // samples.
    Mixer::Main().Mix({reinterpret_cast<Vec2*>(bytes), count / sizeof(Vec2)});
}

/// Does a device's work, for nobody to hear.
void MixUnheard(float seconds) {
    std::array<Vec2, kDeviceBuffer> buffer;
    unmixedSeconds += seconds;
    // Whole samples are mixed and the fraction is carried over: when 800.5 are due, 800 are mixed
    // and half a sample waits for the next frame.
    auto due = static_cast<std::size_t>(unmixedSeconds * Mixer::kRate);
    unmixedSeconds -= static_cast<double>(due) / Mixer::kRate;
    while (due > 0) {
        const std::size_t count = std::min(due, buffer.size());
        Mixer::Main().Mix(std::span(buffer).first(count));
        due -= count;
    }
}

}  // namespace

float ListenerVolume() {
    return Mixer::Main().Volume();
}

void SetListenerVolume(float volume) {
    Mixer::Main().SetVolume(volume);
}

std::optional<double> DeviceSeconds() {
    return device ? std::optional(Mixer::Main().RunningClock()) : std::nullopt;
}

void OpenDevice() {
    const SDL_AudioSpec format{
        .freq = Mixer::kRate, .format = AUDIO_F32SYS, .channels = 2, .samples = kDeviceBuffer, .callback = FillDevice};
    // Allowing no changes makes SDL convert for the hardware, so `FillDevice` can count on this
    // format.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // SDL opens a device paused.
    if (device)
        SDL_PauseAudioDevice(device, 0);
    else
        Log::Warning("Playing without sound: {}", SDL_GetError());
}

void BeginFrame(float seconds) {
    if (!device)
        MixUnheard(seconds);
    Mixer::Main().SetCueClock(DeviceSeconds().value_or(Mixer::Main().Clock()));
}

void EndFrame() {
    AudioSource::CueAll();
}

void Shutdown() {
    // The zeroed handle also makes `DeviceSeconds` give none from here on.
    if (device)
        SDL_CloseAudioDevice(std::exchange(device, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace Engine::Audio
