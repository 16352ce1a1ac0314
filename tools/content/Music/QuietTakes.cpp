#include "content/Music/QuietTakes.h"

#include "content/Music/Synthesizer.h"

#include <glm/glm.hpp>
#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>
#include <numeric>
#include <random>

namespace Content {
namespace {

constexpr double kOneStrike = 0.05;      // seconds within which the notes of a chord are one strike
constexpr double kFirstNote = 1;         // seconds of floor before the music begins
constexpr double kBreakSeconds = 10;     // of floor alone in a take with a break
constexpr double kFadeSeconds = 8;       // from the music's full level down into the floor
constexpr double kFadeBelowFloor = 20;   // dB under the floor where the fade ends
constexpr double kClearlyAbove = 30;     // dB over the floor that a note struck in the fade still stands
constexpr double kSilenceBelow = 60;     // dB under the loudest moments: as deep as a fade goes without a floor
constexpr double kGoneBelow = 70;        // dB under the loudest moments, where the music counts as gone
constexpr double kDampAfter = 2;         // seconds after the last key is let go, when the player stops what rings
constexpr double kDampSeconds = 0.3;     // for the dampers to stop it
constexpr double kTailSeconds = 3;       // of floor alone after the music is gone
constexpr double kLoudestSeconds = 0.4;  // the stretch whose RMS is the music's loudest moment
constexpr double kLoudness = -16;        // LUFS, as our songs are mastered
constexpr double kMotorHertz = 5.5;      // a vibraphone's motor, turning its fans over the tubes
constexpr float kCeiling = 0.99f;
constexpr double kTolerance = 0.05;  // seconds within which an onset finds a note

struct RoomSound {
    double DecaySeconds = 0;  // to fall by 60 dB
    float Amount = 0;         // of the room's answer
};

constexpr RoomSound kRooms[] = {{0, 0}, {0.5, 0.3f}, {2.4, 0.5f}};  // dry, a small room, a hall

/// Writes the notes of a seeded piece in a random major key.
class Composer {
public:
    explicit Composer(const QuietTake& take) : m_take(take), m_random(take.Seed) { m_key = Uniform(0, 11); }

    /// The notes of one stretch of the piece, the first struck at `from`, none at `until` or later. Within a fade
    /// that ends at `until`, only melody notes are struck, and only while the fade leaves them clearly above the floor.
    std::vector<Note> Compose(double from, double until, bool fading) {
        const double floorBelow = m_take.Noise == Floor::None ? kSilenceBelow : m_take.NoiseBelow;
        const double fadeDepth = floorBelow + kFadeBelowFloor;
        const double deepestStruck = kClearlyAbove - floorBelow;  // dB of the fade, under which no note is struck
        std::vector<Note> notes;
        for (double at = from; at < until; at += Uniform(m_take.Apart)) {
            const double faded = fading ? FadeGain(at, until, fadeDepth) : 0;
            if (faded < 0 && faded < deepestStruck)
                break;
            const double held = Uniform(m_take.Held);
            switch (m_take.Notes) {
            case Texture::Single: notes.push_back({at, at + held, Melody(), Uniform(70, 110)}); break;
            case Texture::Chords: {
                // A chord of stacked thirds, spread by a hand's roll but one strike.
                const int root = Uniform(0, 6), size = Uniform(3, 4), velocity = Uniform(60, 100);
                for (int third = 0; third < size; ++third) {
                    const double rolled = at + Uniform(std::pair(0.0, 0.02));
                    notes.push_back({rolled, at + held, Degree(14 + root + 2 * third), velocity});
                }
                break;
            }
            case Texture::SoftAfterLoud:
                notes.push_back({at, at + held, Melody(), Uniform(90, 120)});
                if (faded == 0 && Uniform(0, 1) == 1) {
                    const double late = at + Uniform(std::pair(0.05, 0.1));
                    notes.push_back({late, late + held, Degree(Uniform(0, 9)), Uniform(25, 40)});
                }
                break;
            case Texture::SoftAlone: notes.push_back({at, at + held, Melody(), Uniform(25, 40)}); break;
            case Texture::Loop:
                PlayLoop(at, notes);
                at += kLoopSeconds - Uniform(m_take.Apart);
                break;
            }
        }
        return notes;
    }

    /// dB, from 0 at `kFadeSeconds` before `until` to `depth` under at it.
    static double FadeGain(double at, double until, double depth) {
        return -depth * std::clamp(1 - (until - at) / kFadeSeconds, 0.0, 1.0);
    }

private:
    static constexpr double kLoopSeconds = 8;

    /// A loop as a pianist plays it, a little off the beat each time.
    void PlayLoop(double at, std::vector<Note>& notes) {
        constexpr struct {
            double At, Held;
            int Pitch, Velocity;
        } kLoop[] = {{0, 3, 72, 100}, {3.5, 1, 76, 95}, {3.58, 2, 48, 32}, {5, 1, 67, 80}, {6.5, 1.2, 74, 85}};
        double late = 0;  // the soft note keeps to the loud one before it
        for (const auto& note : kLoop) {
            if (note.Velocity > 40)
                late = Uniform(std::pair(-0.02, 0.02));
            const double start = at + note.At + late;
            notes.push_back({start, start + note.Held, note.Pitch, note.Velocity + Uniform(-6, 6)});
        }
    }

    int Uniform(int least, int most) { return std::uniform_int_distribution(least, most)(m_random); }
    double Uniform(std::pair<double, double> range) {
        return std::uniform_real_distribution(range.first, std::max(range.first, range.second))(m_random);
    }

    /// The pitch of a step of the piece's major scale, counted from the key's note in the second octave (36 to 47).
    int Degree(int step) const {
        constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
        return 36 + m_key + 12 * (step / 7) + kMajor[step % 7];
    }
    int Melody() { return Degree(Uniform(14, 25)); }  // from around middle C up an octave and a half

    const QuietTake& m_take;
    std::mt19937 m_random;
    int m_key = 0;
};

double Power(glm::vec2 sample) {
    return glm::dot(sample, sample) / 2;
}

/// The RMS level of each of the sound's windows of so many samples, one starting every `hop` samples.
std::vector<double> Levels(const Sound& sound, size_t window, size_t hop) {
    std::vector<double> sums(sound.size() + 1);
    for (size_t index = 0; index < sound.size(); ++index)
        sums[index + 1] = sums[index] + Power(sound[index]);
    std::vector<double> levels;
    for (size_t start = 0; start + window <= sound.size(); start += hop)
        levels.push_back(std::sqrt(std::max(0.0, sums[start + window] - sums[start]) / window));
    return levels;
}

/// The end of the last 10 ms of the sound that are louder than `gone`, in samples.
size_t GoneFrom(const Sound& sound, double gone) {
    const size_t window = SamplesIn(0.01);
    const std::vector<double> levels = Levels(sound, window, window);
    const auto last =
        std::ranges::find_if(levels.rbegin(), levels.rend(), [gone](double level) { return level > gone; });
    return (levels.rend() - last) * window;
}

/// The keys' notes on the take's instrument, as the room gives them back, with all that rings stopped by the player
/// a little after the last key is let go.
Sound PlayInTheRoom(const QuietTake& take, Synthesizer& synthesizer, const std::vector<Note>& notes) {
    const double lastKey = notes.empty() ? 0 : std::ranges::max(notes, {}, &Note::End).End;
    const double damped = lastKey + kDampAfter;
    const RoomSound room = kRooms[static_cast<int>(take.Space)];
    const size_t samples = SamplesIn(damped + kDampSeconds + 1.2 * room.DecaySeconds + kTailSeconds);
    Sound sound = synthesizer.Play({take.Program}, notes, samples, take.PedalDown, take.Vibrato);
    if (take.Tremolo > 0) {
        std::mt19937 random(take.Seed);
        const double phase = std::uniform_real_distribution(0.0, 2 * std::numbers::pi)(random);
        for (size_t index = 0; index < sound.size(); ++index) {
            const double turn = std::cos(2 * std::numbers::pi * kMotorHertz * index / kSampleRate + phase);
            sound[index] *= static_cast<float>(1 - take.Tremolo * (0.5 + 0.5 * turn));
        }
    }
    for (size_t index = SamplesIn(damped); index < sound.size(); ++index)
        sound[index] *= std::max(0.0f, 1 - static_cast<float>(index - SamplesIn(damped)) / SamplesIn(kDampSeconds));
    if (room.Amount > 0)
        AddTo(sound, Reverberate(sound, room.DecaySeconds), room.Amount);
    return sound;
}

void Fade(Sound& sound, double until, double depth) {
    for (size_t index = 0; index < sound.size(); ++index)
        sound[index] *= Decibels(Composer::FadeGain(static_cast<double>(index) / kSampleRate, until, depth));
}

/// Rows of white noise, the slower ones changing half as often as the one before: equal power in every octave.
Sound PinkHiss(size_t samples, std::mt19937& random) {
    constexpr int kRows = 12;
    std::uniform_real_distribution<float> white(-1, 1);
    std::array<glm::vec2, kRows> rows{};
    glm::vec2 sum(0);
    Sound hiss(samples);
    for (size_t index = 0; index < samples; ++index) {
        const int row = std::countr_zero(index + 1) % kRows;
        sum -= rows[row];
        rows[row] = glm::vec2(white(random), white(random));
        sum += rows[row];
        hiss[index] = sum;
    }
    return hiss;
}

Sound WhiteHiss(size_t samples, std::mt19937& random) {
    std::normal_distribution<float> white(0, 1);
    Sound hiss(samples);
    for (glm::vec2& sample : hiss)
        sample = glm::vec2(white(random), white(random));
    return hiss;
}

/// The mains' buzz through a ground loop: the same in both channels, its odd harmonics the stronger.
Sound Hum(size_t samples, double hertz, std::mt19937& random) {
    constexpr std::array<float, 7> kHarmonics{1, 0.4f, 0.6f, 0.2f, 0.35f, 0.1f, 0.2f};
    std::uniform_real_distribution<double> phase(0, 2 * std::numbers::pi);
    std::array<double, kHarmonics.size()> phases;
    std::ranges::generate(phases, [&] { return phase(random); });
    Sound hum(samples, glm::vec2(0));
    for (size_t index = 0; index < samples; ++index) {
        const double turns = 2 * std::numbers::pi * hertz * index / kSampleRate;
        for (size_t harmonic = 0; harmonic < kHarmonics.size(); ++harmonic)
            hum[index] +=
                kHarmonics[harmonic] * static_cast<float>(std::sin((harmonic + 1) * turns + phases[harmonic]));
    }
    return hum;
}

/// The take's floor, at any level.
Sound FloorOf(const QuietTake& take, size_t samples) {
    std::mt19937 random(take.Seed * 7919 + static_cast<unsigned>(take.Noise));
    Sound floor;
    switch (take.Noise) {
    case Floor::None: return Sound(samples, glm::vec2(0));
    case Floor::PinkHiss: floor = PinkHiss(samples, random); break;
    case Floor::WhiteHiss: floor = WhiteHiss(samples, random); break;
    case Floor::Hum50: floor = Hum(samples, 50, random); break;
    case Floor::Hum60: floor = Hum(samples, 60, random); break;
    }
    if (take.Channels == 1)
        std::ranges::transform(floor, floor.begin(), [](glm::vec2 sample) { return glm::vec2(sample.x); });
    return floor;
}

/// A windowed sinc, low-passed under the lower rate's Nyquist frequency, in as many phases as the rates' ratio has.
Sound Resample(const Sound& sound, int rate) {
    constexpr double kZeros = 16;     // of the sinc on either side
    constexpr double kPassing = 0.9;  // of the lower Nyquist frequency
    if (rate == kSampleRate)
        return sound;
    const int common = std::gcd(rate, kSampleRate), phases = rate / common, step = kSampleRate / common;
    const double cutoff = kPassing * std::min(1.0, static_cast<double>(rate) / kSampleRate) / 2;  // cycles a sample
    const int reach = static_cast<int>(std::ceil(kZeros / (2 * cutoff)));
    std::vector<std::vector<float>> filters(phases, std::vector<float>(2 * reach + 1));
    for (int phase = 0; phase < phases; ++phase) {
        for (int tap = -reach; tap <= reach; ++tap) {
            const double distance = tap + static_cast<double>(phase) / phases, at = distance / (reach + 1);
            const double sinc = distance == 0 ? 1
                                              : std::sin(2 * std::numbers::pi * cutoff * distance) /
                                                    (2 * std::numbers::pi * cutoff * distance);
            const double blackman =
                0.42 + 0.5 * std::cos(std::numbers::pi * at) + 0.08 * std::cos(2 * std::numbers::pi * at);
            filters[phase][tap + reach] = static_cast<float>(2 * cutoff * sinc * blackman);
        }
    }
    Sound resampled(sound.size() * phases / step);
    for (size_t index = 0; index < resampled.size(); ++index) {
        const size_t at = index * step / phases;
        const std::vector<float>& filter = filters[index * step % phases];
        glm::vec2 sum(0);
        for (int tap = -reach; tap <= reach; ++tap) {
            if (const auto source = static_cast<ptrdiff_t>(at) - tap; source >= 0 && source < std::ssize(sound))
                sum += sound[source] * filter[tap + reach];
        }
        resampled[index] = sum;
    }
    return resampled;
}

std::vector<double> StrikeTimes(const std::vector<Note>& notes) {
    std::vector<double> times;
    std::ranges::transform(notes, std::back_inserter(times), &Note::Start);
    std::ranges::sort(times);
    times.erase(std::unique(times.begin(), times.end(), [](double a, double b) { return b - a < kOneStrike; }),
                times.end());
    return times;
}

}  // namespace

double LoudestMoments(const Sound& sound, int rate) {
    const auto samples = [rate](double seconds) { return static_cast<size_t>(std::llround(seconds * rate)); };
    const std::vector<double> levels = Levels(sound, std::min(sound.size(), samples(kLoudestSeconds)), samples(0.01));
    return levels.empty() ? 0 : std::ranges::max(levels);
}

QuietRecording RecordQuietTake(const QuietTake& take) {
    Synthesizer synthesizer;
    Composer composer(take);
    const double floorBelow = take.Noise == Floor::None ? kSilenceBelow : take.NoiseBelow;

    // The music in one or two parts, the second after a break; each part is gone before the floor alone begins.
    std::vector<Note> notes;
    Sound music;
    std::vector<std::pair<double, double>> floorAlone;
    double start = kFirstNote;
    for (int part = 0, parts = take.NoiseBreak ? 2 : 1; part < parts; ++part) {
        const bool last = part + 1 == parts;
        const double until = take.Seconds / parts;
        std::vector<Note> played = composer.Compose(part == 0 ? kFirstNote : 0, until, last && take.FadesOut);
        Sound sound = PlayInTheRoom(take, synthesizer, played);
        if (last && take.FadesOut)
            Fade(sound, until, floorBelow + kFadeBelowFloor);
        const size_t offset = part == 0 ? 0 : SamplesIn(start);
        const size_t gone = GoneFrom(sound, LoudestMoments(sound) * Decibels(-kGoneBelow));
        music.resize(std::max(music.size(), offset + sound.size()), glm::vec2(0));
        std::transform(sound.begin(), sound.end(), music.begin() + offset, music.begin() + offset, std::plus());
        for (Note note : played) {
            note.Start += static_cast<double>(offset) / kSampleRate;
            note.End += static_cast<double>(offset) / kSampleRate;
            notes.push_back(note);
        }
        start = static_cast<double>(offset + gone) / kSampleRate;
        floorAlone.emplace_back(start, start + (last ? kTailSeconds : kBreakSeconds));
        start += kBreakSeconds;
    }
    music.resize(SamplesIn(floorAlone.back().second), glm::vec2(0));

    if (take.Channels == 1)
        std::ranges::transform(music, music.begin(),
                               [](glm::vec2 sample) { return glm::vec2((sample.x + sample.y) / 2); });
    Amplify(music, glm::vec2(Decibels(kLoudness - MeasureLoudness(music) + take.Gain)));
    Limit(music, kCeiling);
    Sound recorded = Resample(music, take.SampleRate);
    // The floor is measured as the player would measure it, against the music as it was recorded at its rate; a
    // sample that it pushes over full scale is clipped, as a recorder would clip it.
    if (take.Noise != Floor::None) {
        const Sound floor = Resample(FloorOf(take, music.size()), take.SampleRate);
        const double level = LoudestMoments(recorded, take.SampleRate) * Decibels(-take.NoiseBelow);
        AddTo(recorded, floor, static_cast<float>(level / Levels(floor, floor.size(), floor.size()).front()));
    }

    QuietRecording recording{.Channels = take.Channels, .SampleRate = take.SampleRate};
    for (const glm::vec2 sample : recorded) {
        recording.Samples.push_back(sample.x);
        if (take.Channels == 2)
            recording.Samples.push_back(sample.y);
    }
    recording.NoteTimes = StrikeTimes(notes);
    recording.FloorAlone = std::move(floorAlone);
    return recording;
}

void WriteRecording(const QuietRecording& recording, const std::filesystem::path& file) {
    SndfileHandle output(file.c_str(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, recording.Channels,
                         recording.SampleRate);
    output.command(SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const auto frames = static_cast<sf_count_t>(recording.Samples.size() / recording.Channels);
    if (output.writef(recording.Samples.data(), frames) != frames)
        throw std::runtime_error("cannot write " + file.string() + ": " + output.strError());
}

int OnsetsInFloorAlone(const QuietRecording& recording, const std::vector<double>& onsets, double tolerance) {
    std::vector<std::pair<double, double>> alone = recording.FloorAlone;
    if (!recording.NoteTimes.empty())
        alone.emplace_back(0, recording.NoteTimes.front());
    int inside = 0;
    for (const auto& [from, until] : alone)
        inside += static_cast<int>(
            std::ranges::count_if(onsets, [&](double onset) { return onset >= from && onset < until - tolerance; }));
    return inside;
}

QuietTarget TargetFor(const QuietTake& take) {
    if (take.Noise == Floor::None || take.NoiseBelow >= 40)
        return {.LeastF = 0.9, .MostExtra = 0.1};
    if (take.NoiseBelow >= 30)
        return {.LeastF = 0.85};
    return {};
}

QuietVerdict Judge(const QuietTake& take, const QuietRecording& recording, const std::vector<double>& onsets) {
    QuietVerdict verdict{.Notes = static_cast<int>(recording.NoteTimes.size()),
                         .Found = static_cast<int>(onsets.size()),
                         .InFloorAlone = OnsetsInFloorAlone(recording, onsets, kTolerance),
                         .Agreed = Compare(recording.NoteTimes, onsets, kTolerance)};
    const QuietTarget target = TargetFor(take);
    verdict.Holds = verdict.Agreed.F >= target.LeastF && verdict.Agreed.Extra <= target.MostExtra &&
                    verdict.Found <= target.MostPerNote * verdict.Notes &&
                    verdict.InFloorAlone <= target.MostInFloorAlone;
    return verdict;
}

}  // namespace Content
