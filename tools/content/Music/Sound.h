#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <vector>

namespace Content {

inline constexpr int kSampleRate = 44100;

/// Stereo sound, one left and right pair per sample.
using Sound = std::vector<glm::vec2>;

size_t SamplesIn(double seconds);
float Decibels(double level);

/// Perceived loudness in LUFS, weighted and gated as broadcasters do; minus infinity for silence.
double MeasureLoudness(const Sound& sound);

void Amplify(Sound& sound, glm::vec2 gain);
void AddTo(Sound& mix, const Sound& sound, float gain = 1);
void HighPass(Sound& sound, double hertz);
void LowPass(Sound& sound, double hertz);
/// Repeats the sound, ever softer and duller, from alternate sides.
void AddEcho(Sound& sound, double seconds, float amount);
/// Ducks the sound at the start of every period and lets it swell back.
void Pump(Sound& sound, double period, float depth);
/// A room's answer to the sound, with as much energy as the sound itself, falling by 60 dB in `decaySeconds`: a small
/// room's in half a second, our hall's in 1.7 s.
Sound Reverberate(const Sound& dry, double decaySeconds = 1.7);
/// Gives each sample its gain or less: the gain falls ahead of time, and rises late, by 1 in so many seconds.
void FollowGains(Sound& sound, std::vector<float> gains, double fallSeconds, double riseSeconds);
/// Turns the sound down smoothly around every peak above `ceiling`.
void Limit(Sound& sound, float ceiling);
void TrimSilentEnd(Sound& sound);
void FadeOut(Sound& sound, double seconds);

/// Writes Ogg Vorbis or 16-bit WAV, by the file's extension.
void WriteSound(const Sound& sound, const std::filesystem::path& file);

}  // namespace Content
