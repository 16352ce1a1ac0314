/*
 * Effects and measurements on whole stereo sounds in memory, and the writing of a finished one.
 * The effects work in place and, but for TrimSilentEnd, keep the length; Reverberate returns the
 * room's answer alone, as long as the dry sound. Tails of echo and reverb therefore need room
 * already present at the sound's end. Limit finds the gains that FollowGains then smooths.
 */
#include "content/Music/Sound.h"

#include <glm/glm.hpp>
#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace Content {
namespace {

/// Added inside feedback loops: a tail that decays into denormal numbers is a hundred times slower.
constexpr float kHiss = 1e-18f;

// A first-order filter whose state runs on from sample to sample, so each sound needs its own, fed
// in order. High moves the state too, as it subtracts what Low returns. At 2500 Hz the rate is 1 -
// exp(-0.356), about 0.30.
class OnePole {
public:
    explicit OnePole(double hertz)
        : m_rate(static_cast<float>(1 - std::exp(-2 * std::numbers::pi * hertz / kSampleRate))) {}

    glm::vec2 Low(glm::vec2 input) { return m_state += (input + kHiss - m_state) * m_rate; }
    glm::vec2 High(glm::vec2 input) { return input - Low(input); }

private:
    float m_rate;
    glm::vec2 m_state{0};
};

float Peak(glm::vec2 sample) {
    return std::max(std::abs(sample.x), std::abs(sample.y));
}

double Energy(const Sound& sound) {
    return std::accumulate(sound.begin(), sound.end(), 0.0,
                           [](double sum, glm::vec2 sample) { return sum + glm::dot(sample, sample); });
}

/// The mean power of overlapping 0.4 s blocks, with the rumble taken out and the treble lifted by 4 dB.
std::vector<double> WeightedPowers(const Sound& sound) {
    constexpr size_t kStride = kSampleRate / 10;
    constexpr size_t kStridesPerBlock = 4;
    OnePole rumble(38), moreRumble(38), treble(2000);
    std::vector<double> powers(sound.size() / kStride + 1);
    for (size_t index = 0; index < sound.size(); ++index) {
        glm::vec2 sample = moreRumble.High(rumble.High(sound[index]));
        sample += 0.68f * treble.High(sample);
        powers[index / kStride] += glm::dot(sample, sample) / (kStride * kStridesPerBlock);
    }
    // Summing in place works because a block reads only its own and later strides, not yet
    // overwritten. The last blocks have fewer than four strides and come out lower.
    for (auto block = powers.begin(); block != powers.end(); ++block)
        *block = std::accumulate(block, block + std::min<size_t>(kStridesPerBlock, powers.end() - block), 0.0);
    return powers;
}

double MeanAbove(std::vector<double> powers, double gate) {
    std::erase_if(powers, [gate](double power) { return power <= gate; });
    return powers.empty() ? 0 : std::reduce(powers.begin(), powers.end()) / powers.size();
}

}  // namespace

size_t SamplesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

float Decibels(double level) {
    return static_cast<float>(std::pow(10, level / 20));
}

double MeasureLoudness(const Sound& sound) {
    constexpr double kSilence = 1e-9;
    const std::vector<double> powers = WeightedPowers(sound);
    // Two gates: near silence goes first, then blocks 10 dB or more under the mean of the rest.
    // Powers of 0.1, 0.1 and 0.004 have the mean 0.068, so the gate of 0.0068 drops the last, and
    // 0.1 gives -10.691.
    return -0.691 + 10 * std::log10(MeanAbove(powers, std::max(kSilence, MeanAbove(powers, kSilence) / 10)));
}

void Amplify(Sound& sound, glm::vec2 gain) {
    for (glm::vec2& sample : sound)
        sample *= gain;
}

void AddTo(Sound& mix, const Sound& sound, float gain) {
    // Runs over the mix's length, so the sound must be at least as long; what it has beyond that
    // is left out.
    for (size_t index = 0; index < mix.size(); ++index)
        mix[index] += sound[index] * gain;
}

void HighPass(Sound& sound, double hertz) {
    OnePole filter(hertz);
    for (glm::vec2& sample : sound)
        sample = filter.High(sample);
}

void LowPass(Sound& sound, double hertz) {
    OnePole filter(hertz);
    for (glm::vec2& sample : sound)
        sample = filter.Low(sample);
}

void AddEcho(Sound& sound, double seconds, float amount) {
    OnePole dull(2500);
    const size_t delay = SamplesIn(seconds);
    for (size_t index = delay; index < sound.size(); ++index) {
        // Reads samples that already carry echoes, so the repeats repeat, changing sides each
        // time. Filter aside, 1 on the left with an amount of 0.5 gives 0.35 on the right, then
        // 0.2275 on the left.
        const glm::vec2 repeat = dull.Low(sound[index - delay]) * amount;
        sound[index] += glm::vec2(repeat.y * 1.3f, repeat.x * 0.7f);
    }
}

void Pump(Sound& sound, double period, float depth) {
    for (size_t index = 0; index < sound.size(); ++index) {
        const double periods = index / (period * kSampleRate);
        const auto phase = static_cast<float>(periods - std::floor(periods));
        // Full depth until 5% of the period, none from 60% to 97%, then down again before the next
        // start, so the gain doesn't jump there. A depth of 0.3 starts at a gain of 0.7.
        sound[index] *= 1 - depth * (1 - glm::smoothstep(0.05f, 0.6f, phase) + glm::smoothstep(0.97f, 1.0f, phase));
    }
}

Sound Reverberate(const Sound& dry, double decaySeconds) {
    // Delay lines of prime lengths feed one another through a reflection, which keeps their energy.
    constexpr std::array<size_t, 8> kLengths{1031, 1327, 1523, 1871, 2053, 2477, 2803, 3217};
    struct Line {
        Sound Samples;
        float Decay;
        OnePole Air{5500};
        size_t At = 0;
    };
    std::vector<Line> lines;
    // A longer line loses more on each pass, so all fall equally fast in time: 1031 samples last
    // 23.4 ms, which costs 0.83 dB at a decay of 1.7 s.
    for (const size_t length : kLengths)
        lines.push_back({Sound(length, glm::vec2(0)), Decibels(-60.0 * length / kSampleRate / decaySeconds)});

    Sound wet(dry.size(), glm::vec2(0));
    OnePole mud(250);
    for (size_t index = 0; index < dry.size(); ++index) {
        const glm::vec2 input = mud.High(dry[index]);
        glm::vec2 sum(0);
        // The sum has to be complete before the next loop overwrites the lines' samples.
        for (const Line& line : lines)
            sum += line.Samples[line.At];
        glm::vec2 side(1, 1);
        for (Line& line : lines) {
            glm::vec2& sample = line.Samples[line.At];
            side.y = -side.y;
            wet[index] += sample * side;
            sample = line.Air.Low((sample - sum * (2.0f / kLengths.size())) * line.Decay + input);
            line.At = line.At + 1 == line.Samples.size() ? 0 : line.At + 1;
        }
    }
    // The tiny addend keeps the division defined when the answer has no energy, as for an empty
    // sound.
    Amplify(wet, glm::vec2(static_cast<float>(std::sqrt(Energy(dry) / (Energy(wet) + kHiss)))));
    return wet;
}

void FollowGains(Sound& sound, std::vector<float> gains, double fallSeconds, double riseSeconds) {
    const auto atMostSteeper = [](double seconds) {
        return [step = 1.0f / SamplesIn(seconds)](float last, float wanted) { return std::min(last + step, wanted); };
    };
    // Running scans, backwards and then forwards, hold a gain to one step above its neighbour and
    // never raise it. With Limit's times, a dip to 0.5 begins about 4 ms ahead and takes 125 ms to
    // recover.
    std::partial_sum(gains.rbegin(), gains.rend(), gains.rbegin(), atMostSteeper(fallSeconds));
    std::partial_sum(gains.begin(), gains.end(), gains.begin(), atMostSteeper(riseSeconds));
    for (size_t index = 0; index < sound.size(); ++index)
        sound[index] *= gains[index];
}

void Limit(Sound& sound, float ceiling) {
    std::vector<float> gains(sound.size());
    // The gain is 1 up to the ceiling; a peak of 1.0 under a ceiling of 0.8 gets 0.8.
    std::ranges::transform(sound, gains.begin(),
                           [ceiling](glm::vec2 sample) { return ceiling / std::max(ceiling, Peak(sample)); });
    FollowGains(sound, std::move(gains), 0.008, 0.25);
}

void TrimSilentEnd(Sound& sound) {
    const float silence = Decibels(-56);
    while (!sound.empty() && Peak(sound.back()) < silence)
        sound.pop_back();
}

void FadeOut(Sound& sound, double seconds) {
    const size_t length = std::min(SamplesIn(seconds), sound.size());
    // Counts back from the end, so the last sample gets gain 0.
    for (size_t index = 0; index < length; ++index)
        sound[sound.size() - 1 - index] *= glm::smoothstep(0.0f, 1.0f, static_cast<float>(index) / length);
}

void WriteSound(const Sound& sound, const std::filesystem::path& file) {
    constexpr size_t kChunk = 4096;  // the Vorbis encoder overflows the stack on long writes
    // Any extension but .ogg gives WAV.
    const int format = file.extension() == ".ogg" ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SndfileHandle output(file.c_str(), SFM_WRITE, format, 2, kSampleRate);
    for (size_t start = 0; start < sound.size(); start += kChunk) {
        const auto count = static_cast<sf_count_t>(std::min(kChunk, sound.size() - start));
        if (output.writef(&sound[start].x, count) != count)
            throw std::runtime_error("cannot write " + file.string() + ": " + output.strError());
    }
}

}  // namespace Content
