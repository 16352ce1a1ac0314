#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/AudioDecoder.h"
#include "Engine/Audio/Onsets.h"
#include "Engine/Core/Files.h"
#include "Support/Recording.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <span>

using namespace Engine;

namespace {

// The vibrato of a bowed or sung note: 5.5 cycles a second, 40 cents either way.
constexpr double kVibrato = 2 * std::numbers::pi * 5.5;   // radians a second
constexpr double kDepth = 40 * std::numbers::ln2 / 1200;  // of the pitch's log, either way

/// Where a line of notes begins: at `first`, then each `apart` and `longer` seconds after the last.
std::vector<double> Starts(double first, std::span<const double> apart, double longer = 0) {
    std::vector<double> starts{first};
    for (const double gap : apart)
        starts.push_back(starts.back() + gap + longer);
    return starts;
}

/// A bowed string's six partials at `phase`, each softer than the last, as loud as the bow drives it.
double Bowed(double bow, double phase) {
    double sound = 0;
    for (int partial = 1; partial <= 6; ++partial)
        sound += 0.15 / partial * bow * std::sin(partial * phase);
    return sound;
}

/// Where `pairs` loud notes begin, `apart` seconds from `first` on, each followed `late` seconds after by a soft one.
std::vector<double> Pairs(double first, double apart, double late, int pairs) {
    std::vector<double> starts;
    for (int pair = 0; pair < pairs; ++pair)
        starts.insert(starts.end(), {first + apart * pair, first + apart * pair + late});
    return starts;
}

/// A white noise of samples from -1 to 1, the same from the same seed.
class WhiteNoise {
public:
    explicit WhiteNoise(unsigned seed) : m_noise(seed) {}
    double operator()() { return static_cast<double>(m_noise() % 2001) / 1000 - 1; }

private:
    std::minstd_rand m_noise;
};

/// How hard a bow drives a short note `age` seconds after it began: it swells in over `swellIn` and grows by 6 dB over
/// 250 ms, and between the crests of its vibrato of `vibrato` radians a second, the first a whole cycle after the
/// attack, it dips by `swell`.
double BowDriven(double age, double swellIn, double vibrato, double swell) {
    const double crest = 1 - swell * (1 - std::pow(0.5 + 0.5 * std::cos(vibrato * age), 4));
    return std::min(1.0, age / swellIn) * std::min(2.0, 1 + age / 0.25) * crest;
}

/// A bowed line at 22.05 kHz over white hiss 30 dB under it, from the hiss's `seed`: a note from each start, `steps`
/// semitones above G4, as hard as `bow` drives it at its age and the time (0 once it has died away), at the time
/// `swept` gives for its age, which a vibrato that sweeps the pitch moves.
std::filesystem::path WriteBowedLine(const std::filesystem::path& file, std::span<const double> starts,
                                     std::span<const int> steps, unsigned seed,
                                     const std::function<double(std::size_t note, double age, double time)>& bow,
                                     const std::function<double(double age)>& swept = std::identity()) {
    WhiteNoise noise(seed);
    return Recording::Write(file, starts.back() + 1, 22'050, [&](double time) {
        double sound = 0.01 * noise();
        for (std::size_t note = 0; note < starts.size(); ++note) {
            const double age = time - starts[note];
            if (const double driven = age < 0 ? 0 : bow(note, age, time); driven > 0)
                sound += Bowed(driven, 2 * std::numbers::pi * 392 * std::exp2(steps[note] / 12.0) * swept(age));
        }
        return sound;
    });
}

/// How a bell is struck in pairs: the second strike `Softer` times as loud as the first, each a mallet's knock of
/// `Knock` in every band that dies in 10 ms, over white hiss of `Hiss`; its partials ring on, or, held `Held` seconds,
/// fade from the damper over `Damped`.
struct StruckPair {
    double Softer = 1, Knock = 0, Hiss = 0;
    double Held = std::numeric_limits<double>::infinity(), Damped = 1;  // seconds
};

/// A bell struck at `starts`, loud and soft by turns as `pair` tells, at 44.1 kHz: three partials that ring for 0.4 s,
/// on a key that climbs by a tone each pair, five keys in turn; the hiss and the knocks from `seed`.
std::filesystem::path WriteStruckPairs(const std::filesystem::path& file, const std::vector<double>& starts,
                                       const StruckPair& pair, unsigned seed) {
    constexpr double kPartials[] = {1, 2.76, 5.4};
    WhiteNoise noise(seed);
    return Recording::Write(file, starts.back() + 1.5, 44'100, [&](double time) {
        double sound = pair.Hiss * noise();
        for (std::size_t strike = 0; strike < starts.size(); ++strike) {
            const double age = time - starts[strike], gain = strike % 2 ? pair.Softer : 1;
            const double hertz = 330 * std::exp2(static_cast<double>(strike / 2 % 5) * 2 / 12);
            if (age < 0)
                continue;
            const double damper = age < pair.Held ? 1 : std::exp(-(age - pair.Held) / pair.Damped);
            sound += gain * pair.Knock * std::exp(-age / 0.01) * noise();
            for (std::size_t partial = 0; partial < std::size(kPartials); ++partial) {
                sound += gain * damper * 0.1 / (1 + static_cast<double>(partial)) * std::min(1.0, age / 0.01) *
                         std::exp(-age / 0.4) * std::sin(2 * std::numbers::pi * hertz * kPartials[partial] * age);
            }
        }
        return sound;
    });
}

/// A tone of `partials` harmonics at `age` seconds, each softer than the last as 1 / its number.
double Harmonics(double pitch, double age, int partials) {
    double sound = 0;
    for (int partial = 1; partial <= partials; ++partial)
        sound += std::sin(2 * std::numbers::pi * pitch * partial * age) / partial;
    return sound;
}

/// A loud high note struck with a burst `apart` seconds apart `pairs` times from `first` on, in a hall whose echo of
/// the burst lights every band and fades over `fade` seconds, and `late` seconds after each a soft low note struck
/// beneath it, `low` times as loud (30 dB under it unless told), over white hiss drawn from `random`. The hall's answer
/// to the soft note, held with the pedal, builds over 300 ms to `answer` times as loud as the note's own sound.
auto HallPairs(int pairs, double first, double apart, double late, double fade, WhiteNoise& random, double low = 0.03,
               double answer = 0) {
    return [=, &random](double time) {
        const auto note = [](double pitch, double age, double decay, int partials) {
            return 0.3 * std::exp(-age / decay) * Harmonics(pitch, age, partials);
        };
        double sound = 0.01 * random();
        for (int pair = 0; pair < pairs; ++pair) {
            const double age = time - first - apart * pair, soft = age - late;
            if (age >= 0) {
                const double hall = 0.3 * (1 - std::exp(-age / 0.02)) * std::exp(-age / fade);
                sound += 0.4 * (std::exp(-age / 0.01) + hall) * random() + note(784, age, 0.7, 3);
            }
            if (soft >= 0)
                sound += low * (1 + answer * (1 - std::exp(-soft / 0.3))) * note(pair % 2 ? 131 : 98, soft, 1.5, 8);
        }
        return sound;
    };
}

/// A sung line over white hiss 50 dB under it, drawn from `random`: each note `steps` semitones above G4 swells in
/// over 60 ms and is held until the next, and its second and third partials are scaled by `echo` of the note's age and
/// of the seconds until the next note, as a hall's echo cancels them and lets them back.
auto SungLine(std::vector<double> starts, std::span<const int> steps, WhiteNoise& random,
              std::function<double(double age, double next)> echo) {
    return [=, steps = std::vector<int>(steps.begin(), steps.end()), &random](double time) {
        double sound = 0.001 * random();
        for (std::size_t note = 0; note < starts.size(); ++note) {
            const double age = time - starts[note];
            const double next = note + 1 < starts.size() ? starts[note + 1] - starts[note] : 2;
            if (age < 0 || age > next + 0.1)
                continue;
            const double voice = std::min(1.0, age / 0.06) * (age < next ? 1 : std::exp(-(age - next) / 0.02));
            const double phase = 2 * std::numbers::pi * 392 * std::exp2(steps[note] / 12.0) * age;
            const double echoed = echo(age, next);
            for (int partial = 1; partial <= 6; ++partial)
                sound +=
                    0.15 / partial * voice * (partial == 2 || partial == 3 ? echoed : 1) * std::sin(partial * phase);
        }
        return sound;
    };
}

/// The onsets found in `file`, one within `within` seconds of each start.
void ExpectOnsetsAt(const std::filesystem::path& file, const std::vector<double>& starts, double within = 0.03) {
    const std::vector<double> onsets = DetectOnsets(*AudioClip::FromFile(file));
    ASSERT_EQ(onsets.size(), starts.size());
    for (std::size_t i = 0; i < onsets.size(); ++i)
        EXPECT_NEAR(onsets[i], starts[i], within);
}

}  // namespace

TEST(AudioClip, EveryFormatDecodesAndSeeksAtAnyRate) {
    const TempFolder folder;
    const auto sound = Recording::Tone(317);
    for (const auto& [name, rate] :
         {std::pair{"a.wav", 8000}, {"b.flac", 96'000}, {"c.ogg", 22'050}, {"d.mp3", 48'000}}) {
        SCOPED_TRACE(name);
        const auto file = Recording::Write(folder / name, 3, rate, sound);
        for (const auto& clip : {AudioClip::FromFile(file), AudioClip::FromBytes(*Files::Read(file), "bytes")}) {
            ASSERT_TRUE(clip);
            EXPECT_EQ(clip->SampleRate(), rate);
            EXPECT_EQ(clip->Samples(), 3 * rate);

            const int start = 2 * rate + 7;
            std::vector<Vec2> samples(200);
            const auto decoder = clip->OpenDecoder();
            decoder->Seek(start);
            decoder->Read(samples);
            for (int i = 0; i < 200; i += 13)
                EXPECT_NEAR(samples[i].y, sound(static_cast<double>(start + i) / rate), 0.05);
        }
    }
}

TEST(AudioClip, AVariableRateMp3WithoutAHeaderHasItsWholeLength) {
    const TempFolder folder;
    std::minstd_rand random;
    const auto noiseThenSilence = [&](double time) { return time < 1 ? random() % 1000 / 2000.0 : 0; };
    const auto clip =
        AudioClip::FromFile(Recording::Write(folder / "a.mp3", 10, 44'100, noiseThenSilence, {"-V2", "-t"}));
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 10, 0.1);
}

TEST(AudioClip, WhatIsNoAudioGivesNoClip) {
    const TempFolder folder;
    EXPECT_FALSE(AudioClip::FromFile(folder / "missing.ogg"));
    EXPECT_FALSE(AudioClip::FromFile(folder.Path()));
    for (const std::string start : {"", "OggS", "RIFF", "fLaC", "ID3"}) {
        EXPECT_FALSE(AudioClip::FromBytes(start, "")) << start;
        EXPECT_FALSE(AudioClip::FromBytes(start + std::string(5000, 'x'), "")) << start;
    }
}

TEST(Onsets, EachNoteIsFoundOnceAtAnyLevelAndRate) {
    const TempFolder folder;
    for (const auto& [level, rate] : {std::pair{0.5, 44'100}, {0.005, 44'100}, {0.5, 16'000}, {0.2, 96'000}}) {
        SCOPED_TRACE(fmt::format("level {} at {} Hz", level, rate));
        const auto file = Recording::Write(folder / "a.wav", 5, rate, Recording::Plucks(0.25, level));
        std::vector<double> onsets = DetectOnsets(*AudioClip::FromFile(file));
        std::erase_if(onsets, [](double time) { return time < 0.1; });
        ASSERT_EQ(onsets.size(), 19u);
        for (std::size_t i = 0; i < onsets.size(); ++i)
            EXPECT_NEAR(onsets[i], 0.25 * (i + 1), 0.02);
    }
}

TEST(Onsets, ARecordingThatBeginsInItsRoomsHissHasNoOnsetThere) {
    const TempFolder folder;
    const auto plucks = Recording::Plucks(1.25);
    const auto file = Recording::Write(folder / "room.wav", 10, 44'100, [&](double time) {
        const double hiss = 0.003 * (std::fmod(std::sin(time * 1.3e5) * 43758.5453, 1.0));
        return hiss + (time < 1 ? 0 : plucks(time - 1));
    });
    const std::vector<double> onsets = DetectOnsets(*AudioClip::FromFile(file));
    ASSERT_EQ(onsets.size(), 8u);
    for (std::size_t i = 0; i < onsets.size(); ++i)
        EXPECT_NEAR(onsets[i], 1 + 1.25 * i, 0.02);
}

TEST(Onsets, FastNotesOverLoudHissHaveNoOnsetInTheHissBeforeThemAndANoteStruckJustAfterItBeginsIsFound) {
    // Plucks four a second over white hiss 23 dB under their attacks, after a second of the hiss alone or 100 ms of it.
    // Its flicker now and then lifts a band 3.5 dB over what the band held a moment before, most easily where the
    // recording has only just begun and there is hardly a moment before to measure; the plucks lift theirs far above
    // the most that the hiss ever reaches.
    const TempFolder folder;
    for (const double first : {1.0, 0.1}) {
        for (const unsigned seed : {3u, 18u, 24u}) {
            SCOPED_TRACE(fmt::format("the first note at {} s, the hiss from {}", first, seed));
            WhiteNoise noise(seed);
            const auto plucks = Recording::Plucks(0.25);
            const auto file = Recording::Write(folder / "hiss.wav", 8, 44'100, [&](double time) {
                return 0.05 * noise() + (time < first ? 0 : plucks(time - first));
            });
            std::vector<double> starts;
            for (double start = first; start < 7.95; start += 0.25)
                starts.push_back(start);
            ExpectOnsetsAt(file, starts, 0.02);
        }
    }
}

TEST(Onsets, RingingNotesThatSwellOverHissAreFoundOnceEach) {
    // A bar struck every 2.5 s, ringing for seconds and swelling 5.5 times a second as a vibraphone's motor makes it,
    // over white hiss 40 dB under it.
    WhiteNoise noise(7);
    const TempFolder folder;
    const auto file = Recording::Write(folder / "motor.wav", 10, 44'100, [&](double time) {
        double sound = 0.003 * noise();
        for (int note = 0; note < 4; ++note) {
            const double age = time - 0.5 - 2.5 * note;
            const double phase = 2 * std::numbers::pi * 440 * std::exp2(note * 3 / 12.0) * age;
            const double swell = 1 - 0.6 * (0.5 + 0.5 * std::cos(2 * std::numbers::pi * 5.5 * age));
            if (age >= 0)
                sound += 0.3 * swell * std::exp(-age / 1.5) * (std::sin(phase) + 0.4 * std::sin(2 * phase));
        }
        return sound;
    });
    const std::vector<double> onsets = DetectOnsets(*AudioClip::FromFile(file));
    ASSERT_EQ(onsets.size(), 4u);
    for (std::size_t i = 0; i < onsets.size(); ++i)
        EXPECT_NEAR(onsets[i], 0.5 + 2.5 * i, 0.02);
}

TEST(Onsets, BowedNotesWithVibratoAreFoundOnceEach) {
    // A bowed line, each note swelling in over 60 ms as the last dies away, a whole tone or more from it, 1.25 s apart,
    // with a vibrato of 40 cents either way 5.5 times a second, over white hiss 40 dB under it.
    constexpr std::array kSteps{0, 2, 4, 2, 7, 5, 9, 7};  // semitones above the first note
    constexpr double kFirst = 0.5, kApart = 1.25;         // seconds
    WhiteNoise noise(11);
    const TempFolder folder;
    const auto file = Recording::Write(folder / "bowed.wav", 11, 44'100, [&](double time) {
        double sound = 0.003 * noise();
        for (std::size_t note = 0; note < kSteps.size(); ++note) {
            const double age = time - kFirst - kApart * note, left = age - kApart;
            if (age < 0 || (note + 1 < kSteps.size() && left > 0.5))
                continue;
            const double bow =
                std::min(1.0, age / 0.06) * (note + 1 < kSteps.size() && left > 0 ? std::exp(-left / 0.05) : 1);
            const double phase = 2 * std::numbers::pi * 330 * std::exp2(kSteps[note] / 12.0) *
                                 (age + kDepth * (1 - std::cos(kVibrato * age)) / kVibrato);
            for (int partial = 1; partial <= 8; ++partial)
                sound += 0.2 / partial * bow * std::sin(partial * phase);
        }
        return sound;
    });
    const std::vector<double> onsets = DetectOnsets(*AudioClip::FromFile(file));
    ASSERT_EQ(onsets.size(), kSteps.size());
    for (std::size_t i = 0; i < onsets.size(); ++i)
        EXPECT_NEAR(onsets[i], kFirst + kApart * i, 0.03);
}

TEST(Onsets, ASoftNoteJustAfterALoudOneIsFoundAndTheRoomsEchoOfItIsNot) {
    // A loud high note every 2.5 s, struck with a burst of noise in every band, over white hiss 40 dB under it. 60 or
    // 95 ms after it comes a soft low note 24 or 32 dB under it, or the room's echo of the loud note 3 dB under it.
    const struct {
        double Late, Hertz, Gain;
        bool IsNote;
    } kCases[] = {{0.06, 110, 0.063, true},  {0.095, 110, 0.063, true}, {0.06, 220, 0.025, true},
                  {0.095, 220, 0.025, true}, {0.06, 523, 0.7, false},   {0.095, 523, 0.7, false}};
    const TempFolder folder;
    for (const auto& [late, hertz, gain, isNote] : kCases) {
        SCOPED_TRACE(fmt::format("{} Hz, {:.0f} dB under, {} s later", hertz, -20 * std::log10(gain), late));
        WhiteNoise random(11);
        const auto struck = [&](double pitch, double age) {
            const double phase = 2 * std::numbers::pi * pitch * age;
            const double partials = std::sin(phase) + 0.6 * std::sin(2 * phase) + 0.4 * std::sin(3 * phase);
            return age < 0 ? 0 : 0.4 * std::exp(-age / 0.01) * random() + 0.3 * std::exp(-age / 0.7) * partials;
        };
        const auto file = Recording::Write(folder / "pair.wav", 10, 44'100, [&](double time) {
            double sound = 0.003 * random();
            for (int pair = 0; pair < 4; ++pair) {
                const double age = time - 0.5 - 2.5 * pair;
                sound += struck(523, age) + gain * struck(hertz, age - late);
            }
            return sound;
        });
        std::vector<double> expected;
        for (int pair = 0; pair < 4; ++pair) {
            expected.push_back(0.5 + 2.5 * pair);
            if (isNote)
                expected.push_back(expected.back() + late);
        }
        const std::vector<double> onsets = DetectOnsets(*AudioClip::FromFile(file));
        ASSERT_EQ(onsets.size(), expected.size());
        for (std::size_t i = 0; i < onsets.size(); ++i)
            EXPECT_NEAR(onsets[i], expected[i], 0.02);
    }
}

TEST(Onsets, ChordsDrivenIntoALimiterInAHallAreFoundOnceEach) {
    // The same chord plucked about once a second and left ringing, struck with a burst in every band, in a hall whose
    // echo of the burst swells in over 30 ms and fades over 2.4 s, driven into a limiter. The limiter's gain falls
    // within 8 ms of each burst and comes back up over the next quarter of a second, lifting every band back towards
    // what the burst had lit as the hall's echo swells in.
    constexpr double kFirst = 0.5, kCeiling = 0.99, kSeconds = 10;
    constexpr double kApart[] = {1.1, 0.9, 1.3, 1.0, 1.2, 0.8, 1.1};
    constexpr int kRate = 44'100;
    const struct {
        double Drive, Echo;  // the gain into the limiter, and the hall's echo against the burst
    } kCases[] = {{2.5, 0.25}, {2.5, 0.5}, {3.2, 0.25}, {3.2, 0.5}, {4, 0.25}};
    const std::vector<double> starts = Starts(kFirst, kApart);
    const TempFolder folder;
    for (const auto& [drive, echo] : kCases) {
        SCOPED_TRACE(fmt::format("{:.0f} dB into the limiter, the echo {:.0f} dB under the burst",
                                 20 * std::log10(drive), -20 * std::log10(echo)));
        WhiteNoise random(5);
        std::vector<double> driven(static_cast<std::size_t>(kSeconds * kRate));
        for (std::size_t index = 0; index < driven.size(); ++index) {
            const double time = static_cast<double>(index) / kRate;
            for (std::size_t chord = 0; chord < starts.size() && starts[chord] <= time; ++chord) {
                const double age = time - starts[chord];
                const double hall = echo * (1 - std::exp(-age / 0.03)) * std::exp(-age / 0.35);
                double sound = 0.4 * (std::exp(-age / 0.01) + hall) * random();
                for (const double hertz : {196.0, 247.0, 294.0}) {
                    const double phase = 2 * std::numbers::pi * hertz * age;
                    sound += 0.2 * std::exp(-age / 1.5) * (std::sin(phase) + 0.5 * std::sin(2 * phase));
                }
                driven[index] += drive * sound;
            }
        }
        // The limiter looks ahead as far as its gain falls, and lets it back up at a steady pace.
        std::vector<double> gains(driven.size());
        std::ranges::transform(driven, gains.begin(),
                               [&](double sample) { return kCeiling / std::max(kCeiling, std::abs(sample)); });
        const double fall = 1 / (0.008 * kRate), rise = 1 / (0.25 * kRate);
        for (std::size_t index = gains.size() - 1; index-- > 0;)
            gains[index] = std::min(gains[index], gains[index + 1] + fall);
        for (std::size_t index = 1; index < gains.size(); ++index)
            gains[index] = std::min(gains[index], gains[index - 1] + rise);
        const auto file = Recording::Write(folder / "limited.wav", kSeconds, kRate, [&](double time) {
            const auto index = std::min(static_cast<std::size_t>(time * kRate), driven.size() - 1);
            return gains[index] * driven[index] + 0.003 * random();
        });
        ExpectOnsetsAt(file, starts);
    }
}

TEST(Onsets, ASoftLowNoteHeldJustAfterALoudOneIsHeardOverLoudHiss) {
    // A loud high note struck with a burst every 2.5 s, and 80 ms after it a soft low note, held and rich in partials,
    // over white hiss so loud that the soft note's rise is no more than twice the flicker of the hiss around it. Each
    // band's hiss is as steady as the whole, so the soft note's bands keep far more of their rise than it ever does.
    constexpr int kPairs = 8;
    constexpr double kFirst = 0.5, kApart = 2.5, kLate = 0.08;  // seconds
    const struct {
        double Gain, Hiss;
    } kCases[] = {{0.02, 0.02}, {0.015, 0.015}, {0.025, 0.025}};
    const TempFolder folder;
    for (const auto& [gain, hiss] : kCases) {
        SCOPED_TRACE(fmt::format("{:.0f} dB under, hiss {}", -20 * std::log10(gain), hiss));
        WhiteNoise random(11);
        const auto note = [](double pitch, double age, double fade, int partials) {
            return 0.3 * std::exp(-age / fade) * Harmonics(pitch, age, partials);
        };
        const auto file = Recording::Write(folder / "hall.wav", 20, 44'100, [&](double time) {
            double sound = hiss * random();
            for (int pair = 0; pair < kPairs; ++pair) {
                const double age = time - kFirst - kApart * pair, late = age - kLate;
                if (age >= 0)
                    sound += 0.4 * std::exp(-age / 0.01) * random() + note(523, age, 0.7, 3);
                if (late >= 0)
                    sound += gain * note(pair % 2 ? 165 : 110, late, 2, 8);
            }
            return sound;
        });
        ExpectOnsetsAt(file, Pairs(kFirst, kApart, kLate, kPairs), 0.02);
    }
}

TEST(Onsets, ASoftLowNoteStruckInAHallsEchoOfALoudOneIsFound) {
    // A loud high note struck with a burst every 2.5 s in a hall, whose echo of the burst lights every band and fades
    // over 100 to 220 ms, and 60 to 110 ms after it a soft low note struck beneath it, 30 dB under it and a few dB
    // under that echo in its bands, over white hiss: the soft note's rise is lost in the echo's fall, but its partials
    // keep their level once the echo has faded, and it is heard where they were lowest, however late after the burst,
    // even where the longer echo still lit some of them a little above their neighbours as the note came in, and even
    // where, softer still and held with the pedal, the hall's answer to it builds after its strike, so that its
    // partials keep a little more later than where it was struck.
    constexpr int kPairs = 6;
    constexpr double kFirst = 0.5, kApart = 2.5;  // seconds
    const struct {
        double Late, Fade, Low = 0.03, Answer = 0;
    } kCases[] = {{0.06, 0.1},  {0.09, 0.1},  {0.1, 0.1},   {0.06, 0.12},         {0.09, 0.12},           {0.1, 0.12},
                  {0.11, 0.13}, {0.11, 0.14}, {0.08, 0.22}, {0.06, 0.1, 0.02, 1}, {0.06, 0.14, 0.02, 1.5}};
    const TempFolder folder;
    for (const auto& [late, fade, low, answer] : kCases) {
        SCOPED_TRACE(fmt::format("{} s later, the echo fading over {} s, the soft note {} times as loud and its hall's "
                                 "answer {} times as loud as it",
                                 late, fade, low, answer));
        WhiteNoise random(11);
        const auto file = Recording::Write(folder / "hall.wav", 16, 44'100,
                                           HallPairs(kPairs, kFirst, kApart, late, fade, random, low, answer));
        ExpectOnsetsAt(file, Pairs(kFirst, kApart, late, kPairs), 0.03);
    }
}

TEST(Onsets, AChordRolledInAHallIsFoundOnceThoughItsLowNoteIsStruckJustAfterItsTopOne) {
    // The hall's loud high note, its echo fading over 100 ms, and 25 ms after it, as a hand rolls a chord, its low note
    // 20 dB under it: one strike. The low note's partials emerge from the burst, but they rose with it: they were
    // lowest just after the loud note's peak and still lit far above what they held before it, where a soft note struck
    // after the burst lifts them from about that.
    constexpr int kPairs = 6;
    constexpr double kFirst = 0.5, kApart = 2.5, kLate = 0.025, kFade = 0.1, kLow = 0.1;  // seconds, and its gain
    const TempFolder folder;
    WhiteNoise random(11);
    const auto file = Recording::Write(folder / "rolled.wav", 16, 44'100,
                                       HallPairs(kPairs, kFirst, kApart, kLate, kFade, random, kLow));
    ExpectOnsetsAt(file, Starts(kFirst, std::vector<double>(kPairs - 1, kApart)), 0.03);
}

TEST(Onsets, ASoftLowNoteStruckInAHallJustBeforeTheSongEndsIsLookedForOnlyWithinIt) {
    // The hall's loud and soft pairs of notes, the song cut off half a second after the last loud one, a slice at a
    // time: what the soft note's bands keep is looked for only as far as the song goes.
    constexpr int kPairs = 3;
    constexpr double kFirst = 0.5, kApart = 2.5, kLate = 0.06;  // seconds
    const TempFolder folder;
    for (int slices = 44; slices <= 56; ++slices) {
        const double length = kFirst + kApart * (kPairs - 1) + slices / 100.0;
        SCOPED_TRACE(fmt::format("cut off at {} s", length));
        WhiteNoise random(11);
        const auto file =
            Recording::Write(folder / "cut.wav", length, 44'100, HallPairs(kPairs, kFirst, kApart, kLate, 0.1, random));
        std::vector<double> onsets = DetectOnsets(*AudioClip::FromFile(file));
        std::erase_if(onsets, [&](double onset) { return onset > kFirst + kApart * (kPairs - 1) - 0.5; });
        const std::vector<double> starts = Pairs(kFirst, kApart, kLate, kPairs - 1);
        ASSERT_EQ(onsets.size(), starts.size());
        for (std::size_t i = 0; i < onsets.size(); ++i)
            EXPECT_NEAR(onsets[i], starts[i], 0.03);
    }
}

TEST(Onsets, ALowNoteHeldWhileItsStringsBeatBeneathLoudOnesIsNoSoftNoteStruckAfterThem) {
    // A low note held all along, its unison strings a beat a second apart, so that it sinks to nothing 50 or 60 ms
    // after each loud high note struck with a burst every 4 s and swells back, while the loud note's thump on the body
    // beneath it fades over 150 or 200 ms. The held note's bands regain from there what the beat took as the thump's
    // fade, so that together they mostly keep no more later than they held there: no soft note was struck.
    constexpr double kFirst = 1, kApart = 4, kBeat = 1;  // seconds, and beats a second
    const struct {
        double Sunk, Fade;  // seconds after each loud note, and for its thump to fade
    } kCases[] = {{0.05, 0.15}, {0.05, 0.2}, {0.06, 0.15}, {0.06, 0.2}};
    const std::vector<double> starts = Starts(kFirst, std::array{kApart, kApart});
    const TempFolder folder;
    for (const auto& [sunk, fade] : kCases) {
        SCOPED_TRACE(fmt::format("sunk {} s after each loud note, its thump fading over {} s", sunk, fade));
        WhiteNoise random(1);
        const auto file = Recording::Write(folder / "beating.wav", 12, 44'100, [&](double time) {
            const double beating = std::abs(std::sin(std::numbers::pi * kBeat * (time - kFirst - sunk)));
            double sound = 0.003 * random() + 0.02 * beating * Harmonics(131, time, 3);
            for (const double start : starts) {
                if (const double age = time - start; age >= 0)
                    sound += 0.4 * std::exp(-age / 0.01) * random() +
                             0.3 * std::exp(-age / 0.7) * Harmonics(784, age, 3) +
                             0.3 * std::exp(-age / fade) * Harmonics(90, age, 3);
            }
            return sound;
        });
        ExpectOnsetsAt(file, starts, 0.02);
    }
}

TEST(Onsets, ABowedNoteSwellingInBeneathALoudOneIsFoundWhereItBegins) {
    // A loud high note bowed every 3 s, its bite a burst in every band and its own partials swelling by 10 dB from
    // 80 ms in, and 60 or 90 ms after it a soft low note 26 to 42 dB under it, swelling in over 150 ms and held, over
    // white hiss 50 dB under: the soft note makes no peak of its own, but it lights the bands beneath the loud one,
    // the softest only a little, though they were dark through the bite.
    // The bite may also knock the instrument's body, a low thump beneath the soft note that lights its bands as far as
    // the loud note's partials for a moment and dies with the burst.
    constexpr int kPairs = 5;
    constexpr double kFirst = 0.5, kApart = 3;  // seconds
    const struct {
        double Late, Gain, Thump;
    } kCases[] = {{0.06, 0.05, 0},    {0.09, 0.05, 0},    {0.06, 0.03, 0},   {0.09, 0.03, 0},
                  {0.06, 0.05, 0.15}, {0.09, 0.03, 0.15}, {0.06, 0.0075, 0}, {0.09, 0.0075, 0}};
    const TempFolder folder;
    for (const auto& [late, gain, thump] : kCases) {
        SCOPED_TRACE(fmt::format("{:.0f} dB under, {} s later{}", -20 * std::log10(gain), late,
                                 thump > 0 ? ", over a knock" : ""));
        WhiteNoise random(11);
        const auto bowed = [](double pitch, double age, double swell) {
            return age < 0 || age > 1.5 ? 0 : std::min(1.0, (1.5 - age) / 0.2) * swell * Harmonics(pitch, age, 6);
        };
        const auto file = Recording::Write(folder / "bowed.wav", 16, 44'100, [&](double time) {
            double sound = 0.003 * random();
            for (int pair = 0; pair < kPairs; ++pair) {
                const double age = time - kFirst - kApart * pair, soft = age - late;
                if (age >= 0)
                    sound += std::exp(-age / 0.01) * (0.4 * random() + thump * Harmonics(55, age, 3)) +
                             bowed(784, age, 0.1 * std::clamp(1 + 2.2 * (age - 0.08) / 0.1, 1.0, 3.2));
                sound += gain * bowed(196, soft, 0.3 * std::clamp(soft / 0.15, 0.0, 1.0));
            }
            return sound;
        });
        ExpectOnsetsAt(file, Pairs(kFirst, kApart, late, kPairs), 0.04);
    }
}

TEST(Onsets, ASoftNoteSwellingInBeneathALoudOneWhoseFundamentalSwellsInSlowlyIsFoundWhereItBegins) {
    // Loud bowed notes of one pitch every 3 s, each held until 100 ms before the next as the bow eases a little. Their
    // bite is a scratch, high in the spectrum, whose echo in a small room fades over 200 ms, and their upper partials
    // sound at once while the fundamental, weak in the bite, swells in over 250 ms, a little above what the note before
    // left held in its band. 60 or 70 ms after each but the first comes a soft low note 26 or 30 dB under it, swelling
    // in over 150 ms and held, over white hiss 50 dB under: the loud note's fundamental rises all through the soft
    // note's swell, but gains far less over what its band held than the soft note's bands do.
    constexpr int kNotes = 6;
    constexpr double kFirst = 0.5, kApart = 3;  // seconds
    const struct {
        double Late, Gain;
    } kCases[] = {{0.06, 0.05}, {0.07, 0.05}, {0.06, 0.03}, {0.07, 0.03}};
    const TempFolder folder;
    for (const auto& [late, gain] : kCases) {
        SCOPED_TRACE(fmt::format("{:.0f} dB under, {} s later", -20 * std::log10(gain), late));
        WhiteNoise random(11);
        const auto partials = [](double pitch, double age, double fundamental) {
            double sound = fundamental * std::sin(2 * std::numbers::pi * pitch * age);
            for (int partial = 2; partial <= 6; ++partial)
                sound += std::sin(2 * std::numbers::pi * pitch * partial * age) / partial;
            return sound;
        };
        std::vector<double> starts{kFirst};
        for (int note = 1; note < kNotes; ++note)
            starts.insert(starts.end(), {kFirst + kApart * note, kFirst + kApart * note + late});
        double last = 0;
        const auto file = Recording::Write(folder / "swelling.wav", 19, 44'100, [&](double time) {
            double sound = 0.003 * random();
            const double next = random(), scratch = next - last;  // white noise, differenced so its low bands are weak
            last = next;
            for (int note = 0; note < kNotes; ++note) {
                const double age = time - kFirst - kApart * note, soft = age - late;
                const double held = note + 1 < kNotes ? kApart - 0.1 : 1.5;
                if (age >= 0 && age < held + 0.1) {
                    const double bow = 0.1 * std::exp(-age / 8) * std::min(1.0, age / 0.01) *
                                       (age < held ? 1 : std::exp(-(age - held) / 0.01));
                    sound += 0.4 * std::exp(-age / 0.01) * scratch + 0.03 * std::exp(-age / 0.2) * random() +
                             bow * partials(659, age, std::pow(std::min(1.0, age / 0.25), 2));
                }
                if (note > 0 && soft >= 0 && soft < 1.5)
                    sound += gain * 0.3 * std::clamp(soft / 0.15, 0.0, 1.0) * std::min(1.0, (1.5 - soft) / 0.2) *
                             partials(196, soft, 1);
            }
            return sound;
        });
        // Where the soft note began is told within the hiss that its bands rose from.
        const std::vector<double> onsets = DetectOnsets(*AudioClip::FromFile(file));
        ASSERT_EQ(onsets.size(), starts.size());
        for (std::size_t i = 0; i < onsets.size(); ++i)
            EXPECT_NEAR(onsets[i], starts[i], 0.04);
    }
}

TEST(Onsets, ASoftBowedNoteComingInAsALoudOnesBiteEndsIsFoundAndALoudNoteWhoseFundamentalSwellsInIsNot) {
    // A loud high note bowed every 3 s over white hiss 50 dB under it, its bite a burst in every band that fades over
    // 25 or 30 ms. Either a soft low note 22 dB under it comes in 40 ms after it, swelling in over 150 ms as the bite's
    // tail fades from its bands, so that they are never lower after the bite than as it ends; or the loud note comes
    // alone, and its own fundamental, weak in the bite, swells in over 150 ms to ring as loud as its second partial.
    // Where the bite fades over 15 ms and the soft note comes in 30 ms after it, the loud note's fundamental may also
    // ring 10 dB under its second partial all through: its bands hold as much through the bite as they keep later,
    // beneath the loud note's lowest partial that rings nearly as loud as its loudest, but the soft note's bands are
    // dark until it comes in. Where the soft note is 26 or 28 dB under the loud one and comes in 60 ms after it, as the
    // bite fades over 25 or 30 ms, its bands rise from the bite on without dipping, and the bite lit most of them as
    // loud as that note ever makes them, so that the few that were dark gain less than a note beneath lights; yet all
    // told its bands gain that much.
    constexpr int kNotes = 5;
    constexpr double kFirst = 0.5, kApart = 3, kSwell = 0.15;  // seconds
    const struct {
        double Bite, Late;  // seconds over which the bite's burst fades, and after which the soft note comes in
        double Soft;        // the soft note's level against the loud one's, or none where the loud note comes alone
        double From, To;    // the loud note's fundamental against its second partial, in the bite and once swelled
    } kCases[] = {{0.025, 0.04, 0.08, 1, 1},
                  {0.03, 0.04, 0, 0, 1},
                  {0.015, 0.03, 0.08, 0.3, 0.3},
                  {0.03, 0.06, 0.05, 1, 1},
                  {0.025, 0.06, 0.04, 1, 1}};
    const TempFolder folder;
    for (const auto& [bite, late, level, from, to] : kCases) {
        const bool withSoft = level > 0;
        SCOPED_TRACE(!withSoft ? "a loud note alone, its fundamental swelling in"
                     : to < 1  ? "a soft note beneath, the loud note's fundamental ringing under its second partial"
                     : level < 0.08 ? "a softer note beneath, in bands that the bite lit as loud"
                                    : "a soft note beneath");
        WhiteNoise random(23);
        const auto file = Recording::Write(folder / "bite.wav", kFirst + kApart * kNotes, 44'100, [&](double time) {
            double sound = 0.003 * random();
            for (int note = 0; note < kNotes; ++note) {
                const double age = time - kFirst - kApart * note, soft = age - late;
                if (age < 0 || age > 2)
                    continue;
                const double bow = std::min(1.0, (2 - age) / 0.2), phase = 2 * std::numbers::pi * 587 * age;
                const double fundamental = from + (to - from) * std::min(1.0, age / kSwell);
                sound += 0.4 * std::exp(-age / bite) * random() +
                         0.1 * bow * (fundamental * std::sin(phase) + std::sin(2 * phase) + 0.5 * std::sin(3 * phase));
                if (withSoft && soft >= 0)
                    sound += level * 0.3 * bow * std::min(1.0, soft / kSwell) * Harmonics(131, soft, 6);
            }
            return sound;
        });
        ExpectOnsetsAt(file,
                       withSoft ? Pairs(kFirst, kApart, late, kNotes)
                                : Starts(kFirst, std::vector<double>(kNotes - 1, kApart)),
                       0.04);
    }
}

TEST(Onsets, BellsStruckFastAreFoundOnceEachThoughTheirPartialsBeat) {
    // A bell struck three times a second, each partial a pair a few hertz apart, so that it dips and swells back as it
    // rings on under the next strikes.
    const TempFolder folder;
    constexpr double kApart = 0.33;
    constexpr double kPartials[] = {1, 2.76, 5.4};
    const auto file = Recording::Write(folder / "bells.wav", 8, 44'100, [&](double time) {
        double sound = 0;
        for (int note = 0; note < 23; ++note) {
            const double age = time - 0.3 - kApart * note, hertz = 300 * std::exp2(note % 5 * 2 / 12.0);
            for (std::size_t partial = 0; partial < std::size(kPartials) && age >= 0; ++partial) {
                const double beat = 9 + 3 * static_cast<double>(partial);
                for (const double pair : {0.0, beat}) {
                    sound += 0.06 / (1 + static_cast<double>(partial)) * std::exp(-age / (1.2 - 0.3 * partial)) *
                             std::sin(2 * std::numbers::pi * (hertz * kPartials[partial] + pair) * age);
                }
            }
        }
        return sound;
    });
    const std::vector<double> onsets = DetectOnsets(*AudioClip::FromFile(file));
    ASSERT_EQ(onsets.size(), 23u);
    for (std::size_t i = 0; i < onsets.size(); ++i)
        EXPECT_NEAR(onsets[i], 0.3 + kApart * i, 0.02);
}

TEST(Onsets, ABellStruckAgainJustAfterALouderStrikeIsFound) {
    // A bell struck at no steady beat over white hiss, each strike a mallet's knock in every band that dies in 10 ms
    // and three partials, and struck again 2 dB softer on the same key a fifth of a second later, while the first
    // strike still rings: the second lifts no band far above what the first left in it, as a bowed note grows at a
    // crest of its vibrato, but its knock renews many bands at once.
    constexpr std::array kApart{0.62, 0.81, 0.57, 0.93, 0.7, 0.66, 0.88, 0.6, 0.77, 0.84, 0.59};  // seconds
    constexpr std::array kLate{0.2, 0.23, 0.19, 0.22, 0.21, 0.24, 0.2, 0.18, 0.23, 0.21, 0.22, 0.19};
    const std::vector<double> loud = Starts(0.5, kApart);
    std::vector<double> starts;
    for (std::size_t note = 0; note < loud.size(); ++note)
        starts.insert(starts.end(), {loud[note], loud[note] + kLate[note]});
    const TempFolder folder;
    ExpectOnsetsAt(WriteStruckPairs(folder / "again.wav", starts, {.Softer = 0.8, .Knock = 0.02, .Hiss = 0.003}, 17),
                   starts, 0.02);
}

TEST(Onsets, AStaccatoBellStruckAgainSoonAfterALouderStrikeAmongSparseNotesIsFound) {
    // A bell struck at no steady beat, a pair of strikes a second and a half or so apart, each a mallet's knock in
    // every band that dies in 10 ms and three partials damped after 120 ms; the second a quarter of a second after the
    // first, 4 dB softer on the same key, as the first one's partials still fade from the damper: the softer strike's
    // partials regain little beyond what the louder one held in their bands, but its knock and its partials renew
    // many bands at once.
    constexpr std::array kApart{1.46, 1.62, 1.38, 1.71, 1.52, 1.44, 1.66, 1.4, 1.58, 1.49};  // seconds
    constexpr double kLate = 0.25, kHeld = 0.12, kDamped = 0.08;                             // seconds
    const std::vector<double> loud = Starts(0.5, kApart);
    std::vector<double> starts;
    for (const double strike : loud)
        starts.insert(starts.end(), {strike, strike + kLate});
    const TempFolder folder;
    const StruckPair pair{.Softer = 0.6, .Knock = 0.01, .Hiss = 0.001, .Held = kHeld, .Damped = kDamped};
    ExpectOnsetsAt(WriteStruckPairs(folder / "staccato.wav", starts, pair, 23), starts, 0.02);
}

TEST(Onsets, ASoftNoteStruckTenASecondBetweenLoudOnesIsFound) {
    // Short notes struck ten a second, each held 150 ms and then damped, loud and soft by turns, on the same key or a
    // semitone or a fourth apart: the soft one's bands never top what the loud one still holds in them, and the loud
    // ones either side of the softest lift the mean flux around it to its own rise and set the song's mean above it.
    const struct {
        double Step, Gain;  // semitones and amplitude of the soft notes against the loud ones
    } kCases[] = {{0, 0.5}, {0, 0.18}, {1, 0.18}, {0, 0.12}, {5, 0.08}, {0, 0.05}, {5, 0.03}};
    constexpr double kFirst = 0.3, kApart = 0.1, kHeld = 0.15, kDamped = 0.02;  // seconds
    constexpr int kNotes = 60;
    const TempFolder folder;
    for (const auto& [step, gain] : kCases) {
        SCOPED_TRACE(fmt::format("{} semitones apart, {:.0f} dB under", step, -20 * std::log10(gain)));
        const auto file = Recording::Write(folder / "staccato.wav", 7, 44'100, [&](double time) {
            double sound = 0;
            for (int note = 0; note < kNotes; ++note) {
                const double age = time - kFirst - kApart * note, soft = note % 2;
                if (age < 0 || age > kHeld + 10 * kDamped)
                    continue;
                const double phase = 2 * std::numbers::pi * 330 * std::exp2(soft * step / 12) * age;
                const double damper = age < kHeld ? 1 : std::exp(-(age - kHeld) / kDamped);
                sound += (soft ? gain : 1) * damper * 0.3 * std::exp(-age / 0.3) *
                         (std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase));
            }
            return sound;
        });
        const std::vector<double> onsets = DetectOnsets(*AudioClip::FromFile(file));
        ASSERT_EQ(onsets.size(), static_cast<std::size_t>(kNotes));
        for (std::size_t i = 0; i < onsets.size(); ++i)
            EXPECT_NEAR(onsets[i], kFirst + kApart * i, 0.02);
    }
}

TEST(Onsets, ASoftNoteStruckJustAfterALoudOneAmongFastNotesIsFound) {
    // A loud high note struck with a knock in every band five times a second, a minor third higher each time over four,
    // its partials each a pair of strings that beat 12 to 20 times a second, held 150 ms and then damped; 100 ms after
    // each, a soft short note two octaves and a tone lower, 14 to 23 dB under it. The beating and the knocks lift the
    // median flux around the soft note, but it lifts a band of its own far above what that band held.
    constexpr double kGains[] = {0.2, 0.1, 0.07};
    constexpr double kFirst = 0.3, kApart = 0.2, kLate = 0.1, kHeld = 0.15, kDamped = 0.02;  // seconds
    constexpr int kPairs = 40;
    const TempFolder folder;
    for (const double gain : kGains) {
        SCOPED_TRACE(fmt::format("{:.0f} dB under", -20 * std::log10(gain)));
        WhiteNoise random(11);
        const auto struck = [](double pitch, double age, double beating) {
            double sound = 0;
            for (int partial = 1; partial <= 3; ++partial) {
                for (const double apart : {0.0, beating * (2 + partial)})
                    sound += std::sin(2 * std::numbers::pi * (pitch * partial + apart) * age) / partial;
            }
            const double damper = age < kHeld ? 1 : std::exp(-(age - kHeld) / kDamped);
            return std::min(1.0, age / 0.003) * damper * 0.15 * std::exp(-age / 0.3) * sound;
        };
        const auto file = Recording::Write(folder / "fast.wav", 9, 44'100, [&](double time) {
            double sound = 0.003 * random();
            for (int pair = 0; pair < kPairs; ++pair) {
                const double age = time - kFirst - kApart * pair, late = age - kLate;
                const double key = std::exp2(pair % 4 * 3 / 12.0);
                if (age >= 0 && age < kHeld + 10 * kDamped)
                    sound += 0.15 * std::exp(-age / 0.004) * random() + struck(784 * key, age, 4);
                if (late >= 0 && late < kHeld + 10 * kDamped)
                    sound += gain * struck(175 * key, late, 0);
            }
            return sound;
        });
        ExpectOnsetsAt(file, Pairs(kFirst, kApart, kLate, kPairs), 0.02);
    }
}

TEST(Onsets, ASoftStrikeAmongLouderNotesOnTheSameKeyIsFoundByItsKnock) {
    // Short notes struck ten a second on one key, loud and soft by turns, each with a hammer's knock in every band that
    // dies in 4 ms, their partials each a pair of strings that beat: the soft note's partials only regain what the loud
    // one left ringing in them, as the beating does, but its knock lifts many bands at once.
    constexpr double kGains[] = {0.3, 0.2, 0.12, 0.08, 0.05};
    constexpr double kFirst = 0.3, kApart = 0.1, kHeld = 0.15, kDamped = 0.02;  // seconds
    constexpr int kNotes = 60;
    const TempFolder folder;
    for (const double gain : kGains) {
        SCOPED_TRACE(fmt::format("{:.0f} dB under", -20 * std::log10(gain)));
        WhiteNoise random(5);
        const auto file = Recording::Write(folder / "knocks.wav", 7, 44'100, [&](double time) {
            double sound = 0;
            for (int note = 0; note < kNotes; ++note) {
                const double age = time - kFirst - kApart * note;
                if (age < 0 || age > kHeld + 10 * kDamped)
                    continue;
                double strings = 0;
                for (int partial = 1; partial <= 3; ++partial) {
                    for (const double apart : {0.0, 4 * (2.0 + partial)})
                        strings += std::sin(2 * std::numbers::pi * (220 * partial + apart) * age) / partial;
                }
                const double damper = age < kHeld ? 1 : std::exp(-(age - kHeld) / kDamped);
                sound += (note % 2 ? gain : 1) *
                         (0.03 * std::exp(-age / 0.004) * random() + damper * 0.15 * std::exp(-age / 0.3) * strings);
            }
            return sound;
        });
        const std::vector<double> onsets = DetectOnsets(*AudioClip::FromFile(file));
        ASSERT_EQ(onsets.size(), static_cast<std::size_t>(kNotes));
        for (std::size_t i = 0; i < onsets.size(); ++i)
            EXPECT_NEAR(onsets[i], kFirst + kApart * static_cast<double>(i), 0.02);
    }
}

TEST(Onsets, ShortBowedNotesAreFoundOnceEachThoughTheyGrowAtTheirVibratosCrests) {
    // Short bowed notes at no steady beat, over white hiss 30 dB under them. The bow still drives each note after its
    // attack: it grows by 6 dB over 250 ms, and swells at each crest of its vibrato as its partials sweep across the
    // body's resonances, the first crest a whole cycle after the attack: 180 ms on at a quick vibrato, 240 ms on at a
    // slow one, whose notes are held longer and swell further.
    struct Case {
        double PerSecond;  // vibrato cycles
        double Longer;     // seconds added to each gap
        double Held;       // seconds before the bow stops
        double Swell;      // at each crest: 7 dB at 0.55, 8 dB at 0.6
    };
    constexpr std::array kSteps{0, 3, 7, 5, 10, 8, 12, 2, 9, 4, 11, 6};  // semitones above the first note
    constexpr std::array kApart{0.42, 0.31, 0.47, 0.36, 0.5, 0.33, 0.44, 0.3, 0.39, 0.48, 0.34};  // seconds
    constexpr double kFirst = 0.5, kDamped = 0.02;
    for (const Case& take : {Case{5.5, 0, 0.28, 0.55}, Case{4.2, 0.12, 0.36, 0.6}}) {
        SCOPED_TRACE(take.PerSecond);
        const double vibrato = 2 * std::numbers::pi * take.PerSecond;
        const std::vector<double> starts = Starts(kFirst, kApart, take.Longer);
        const TempFolder folder;
        const auto file =
            WriteBowedLine(folder / "short.wav", starts, kSteps, 13, [&](std::size_t, double age, double) {
                if (age > take.Held + 10 * kDamped)
                    return 0.0;
                return BowDriven(age, 0.03, vibrato, take.Swell) *
                       (age < take.Held ? 1 : std::exp(-(age - take.Held) / kDamped));
            });
        ExpectOnsetsAt(file, starts);
    }
}

TEST(Onsets, AHeldVoiceSwellingBackInItsHallJustBeforeTheNextNoteIsNoOnset) {
    // A sung line over white hiss 50 dB under it, each note swelling in over 60 ms and held until the next; the second
    // comes 0.6 s after the first, the rest 2.5 s apart, so that the only gap between strong attacks within a second
    // makes a beat of some 0.3 s. A hall's echo carries a held note's pitch of a moment before, and where it cancels
    // the voice's second and third partials, 150 ms before the next note, a half-beat before it, they dip by 20 dB for
    // some 30 ms and swell back half again as loud; or, where the line leaps down a third or a fifth now and then,
    // twice as loud and more, as far as a strong attack, yet heard as no note, so the next note beneath it is no soft
    // one that came in beneath a loud one, but is heard where it begins.
    constexpr double kBefore = 0.15, kDipSeconds = 0.015, kRecoverSeconds = 0.01;
    constexpr double kDip = 0.9;
    const struct {
        std::vector<int> Steps;  // semitones above the first note
        double Louder;           // than the partials were, once they swell back
    } kCases[] = {{{0, 4, 7, 2, 5, 9}, 0.5}, {{0, 4, 7, 2, 5, 9, 0, -3, 2, -5, 0}, 1.2}};
    const TempFolder folder;
    for (const auto& [steps, louder] : kCases) {
        SCOPED_TRACE(
            fmt::format("{} notes, swelling back {:.1f} dB louder", steps.size(), 20 * std::log10(1 + louder)));
        std::vector<double> apart(steps.size() - 1, 2.5);  // seconds
        apart.front() = 0.6;
        const std::vector<double> starts = Starts(0.5, apart);
        WhiteNoise noise(17);
        const auto file = Recording::Write(folder / "sung.wav", starts.back() + 2, 44'100,
                                           SungLine(starts, steps, noise, [&](double age, double next) {
                                               const double dip = age - (next - kBefore);
                                               return (1 - kDip * std::exp(-dip * dip / (kDipSeconds * kDipSeconds))) *
                                                      (1 + louder / (1 + std::exp(-dip / kRecoverSeconds)));
                                           }));
        ExpectOnsetsAt(file, starts);
    }
}

TEST(Onsets, AHeldVoiceDippingInItsHallsEchoForLongerThanItsFirstEchoesIsNoOnsetWhereItSwellsBack) {
    // A sung line over white hiss 50 dB under it, each note swelling in over 60 ms and held until the next, which
    // comes 2.5 to 3 s later. Midway through each note the hall's echo cancels the voice's second and third partials
    // and lets them back: they fall by 25 dB within 20 ms, stay there for some 100 ms, longer than the room's first
    // echoes reach, and swell back within 20 ms; or they sink by 12 dB over 300 ms, longer than any reach back from the
    // swell, and swell back within 60 ms. Either way they regain their own level at their own pitch, which no new note
    // does.
    struct Case {
        double Fall, Low, Rise;  // seconds
        double Dip;              // of the partials' amplitude
    };
    constexpr std::array kSteps{0, 4, 7, 2, 5, 9};         // semitones above the first note
    constexpr std::array kApart{2.6, 2.9, 2.5, 2.8, 2.7};  // seconds
    constexpr double kDipAt = 1.2;
    const std::vector<double> starts = Starts(0.5, kApart);
    for (const Case& take : {Case{0.02, 0.1, 0.02, 0.944}, Case{0.3, 0.05, 0.06, 0.75}}) {
        SCOPED_TRACE(take.Fall);
        WhiteNoise noise(31);
        const TempFolder folder;
        const auto file = Recording::Write(
            folder / "dipping.wav", starts.back() + 2, 44'100, SungLine(starts, kSteps, noise, [&](double age, double) {
                // From 0 outside the dip to 1 inside it, with edges of a raised cosine.
                const double into = std::clamp((age - kDipAt) / take.Fall, 0.0, 1.0);
                const double outOf =
                    std::clamp((kDipAt + take.Fall + take.Low + take.Rise - age) / take.Rise, 0.0, 1.0);
                return 1 - take.Dip * (1 - std::cos(std::numbers::pi * std::min(into, outOf))) / 2;
            }));
        ExpectOnsetsAt(file, starts);
    }
}

TEST(Onsets, ABowedNoteSwellingAfterItsBiteIsFoundOnceAndASoftNoteBeneathItIsFound) {
    // Loud bowed notes with vibrato every 3 s, over white hiss 35 dB under them, each held 2.5 s and ringing on as the
    // room's echo once the bow stops. The bow's bite is a short scratch, and from 70 ms in its partials swell over 60
    // ms and keep that level: either the bow drives the note harder, all three partials by 8 dB in the bands that the
    // bite lit, or the scratch lit the pitch alone and the three upper partials swell in from 10 dB under, in bands
    // that the bite left dark, or the bow drives the pitch harder by 8 dB as its two upper partials swell in from 20 dB
    // under. With or without a soft bowed note an octave and a fifth beneath, 80 ms after the loud one, 20 dB under it.
    constexpr std::array kSteps{0, 5, 11, 8, 2, 7, 4, 9, 1, 6, 10, 0};    // semitones above the first note
    constexpr double kFirst = 0.5, kApart = 3, kHeld = 2.5, kRing = 0.7;  // seconds
    constexpr double kSwellFrom = 0.07, kSwellFor = 0.06, kLate = 0.08;
    constexpr int kRate = 44'100;
    const struct {
        const char* Swell;
        int Partials;
        double Fundamental, Upper;  // each partial's level before the swell, against its level after it
        double After;               // what the swell brings the bow's level to
        unsigned Seed;
    } kCases[] = {
        {"the bow driving the note harder", 3, 0.4, 0.4, 2.5, 31},
        {"the upper partials swelling in after a scratch that lit the pitch alone", 4, 1, 0.3, 1, 37},
        {"the bow driving the note harder as its upper partials swell in from far under", 3, 0.4, 0.1, 2, 41}};
    const std::vector<double> starts = Starts(kFirst, std::vector<double>(kSteps.size() - 1, kApart));
    const TempFolder folder;
    for (const auto& [swell, partials, fundamental, upper, after, seed] : kCases) {
        for (const bool withSoft : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", swell, withSoft ? "with a soft note beneath" : "alone"));
            WhiteNoise random(seed);
            std::vector<double> phases(2 * kSteps.size());
            const auto bowed = [&](std::size_t voice, double hertz, double age, double gain) {
                const double pitch = hertz * std::exp(kDepth * std::sin(kVibrato * age));
                phases[voice] += 2 * std::numbers::pi * pitch / kRate;
                const double bow =
                    gain * after * std::min(1.0, age / 0.02) * (age < kHeld ? 1 : std::exp(-(age - kHeld) / kRing));
                const double swelled = std::clamp((age - kSwellFrom) / kSwellFor, 0.0, 1.0);
                double sound = gain * 0.1 * std::exp(-age / 0.01) * random();
                for (int partial = 1; partial <= partials; ++partial) {
                    const double from = partial == 1 ? fundamental : upper;
                    sound += 0.15 * std::pow(0.8, partial - 1) * bow * (from + (1 - from) * swelled) *
                             std::sin(partial * phases[voice]);
                }
                return sound;
            };
            const auto file = Recording::Write(folder / "swell.wav", starts.back() + 3, kRate, [&](double time) {
                double sound = 0.003 * random();
                for (std::size_t note = 0; note < starts.size(); ++note) {
                    const double age = time - starts[note], hertz = 392 * std::exp2(kSteps[note] / 12.0);
                    if (age >= 0 && age <= kHeld + 10 * kRing)
                        sound += bowed(note, hertz, age, 0.5);
                    if (withSoft && age >= kLate && age <= kHeld + 10 * kRing)
                        sound += bowed(kSteps.size() + note, hertz / 3, age - kLate, 0.05);
                }
                return sound;
            });
            std::vector<double> expected;
            for (const double start : starts) {
                expected.push_back(start);
                if (withSoft)
                    expected.push_back(start + kLate);
            }
            ExpectOnsetsAt(file, expected, 0.05);
        }
    }
}

TEST(Onsets, ASoftBowedNoteAnOctaveBeneathAHeldLoudOneIsFoundWhereItsOddPartialsComeIn) {
    // Loud bowed notes with vibrato every 3 s over white hiss 50 dB under them, each held 2.5 s, their bite a gentle
    // scratch, and 80 ms after each a soft bowed note 30 dB under it, an octave or an octave and a semitone beneath,
    // whose fundamental is 20 dB under its other partials: its even partials lie on the loud note's, or beside them
    // within its vibrato, and it lights the bands beneath the loud note hardly at all, but its odd partials come in
    // between the loud note's. Over a 50 Hz hum too, whose harmonics peak between the loud note's partials as well,
    // but did so before the attack; and the loud notes alone over the hum have no onset beneath them. Over white hiss
    // 30 dB under, where the loud note's vibrato, sweeping its partials across the soft one's, dips them for a moment
    // once they have come in as low as the hiss left them before. And a note 10 dB under bowed an octave beneath
    // 400 ms after the loud one, whose odd partials light the gaps between the loud note's from then on, is heard
    // once, by its own attack.
    constexpr std::array kSteps{0, 5, 11, 8, 2, 7, 4, 9, 1, 6, 10, 0};  // semitones above the first note
    constexpr double kFirst = 0.5, kApart = 3, kHeld = 2.5;             // seconds
    constexpr int kRate = 44'100;
    const struct {
        double Under;  // semitones from the loud note down to the soft one
        double Soft;   // the soft note's level against the loud one's, or none
        double Hum;
        double Late = 0.08;  // seconds after the loud note that the soft one comes in
        double Hiss = 0.0003;
    } kCases[] = {{12, 0.03, 0},    {13, 0.03, 0}, {12, 0.03, 0.003}, {12, 0, 0.003}, {12, 0.03, 0, 0.08, 0.003},
                  {12, 0.3, 0, 0.4}};
    const std::vector<double> starts = Starts(kFirst, std::vector<double>(kSteps.size() - 1, kApart));
    const TempFolder folder;
    for (const auto& [under, soft, hum, late, hiss] : kCases) {
        SCOPED_TRACE(fmt::format("{} semitones beneath, {} s after{}{}, over hiss of {}", under, late,
                                 soft > 0 ? "" : ", the loud notes alone", hum > 0 ? ", over a hum" : "", hiss));
        WhiteNoise random(29);
        std::vector<double> phases(2 * kSteps.size());
        const auto bowed = [&](std::size_t voice, double hertz, double age, double level, double fundamental) {
            phases[voice] += 2 * std::numbers::pi * hertz * std::exp(kDepth * std::sin(kVibrato * age)) / kRate;
            const double bow = level * std::min(1.0, age / 0.03) * (age < kHeld ? 1 : std::exp(-(age - kHeld) / 0.05));
            double sound = 0.01 * level * std::exp(-age / 0.01) * random();
            for (int partial = 1; partial <= 6; ++partial) {
                sound += 0.15 * std::pow(0.8, partial - 1) * bow * (partial == 1 ? fundamental : 1) *
                         std::sin(partial * phases[voice]);
            }
            return sound;
        };
        const auto file = Recording::Write(folder / "octave.wav", starts.back() + 3, kRate, [&](double time) {
            double sound = hiss * random();
            for (int harmonic = 1; harmonic <= 5; ++harmonic)
                sound += hum / harmonic * std::sin(2 * std::numbers::pi * 50 * harmonic * time);
            for (std::size_t note = 0; note < starts.size(); ++note) {
                const double age = time - starts[note], hertz = 392 * std::exp2(kSteps[note] / 12.0);
                if (age >= 0 && age <= kHeld + 0.5)
                    sound += bowed(note, hertz, age, 0.5, 1);
                if (soft > 0 && age >= late && age <= kHeld + 0.5)
                    sound += bowed(kSteps.size() + note, hertz * std::exp2(-under / 12), age - late, 0.5 * soft, 0.1);
            }
            return sound;
        });
        std::vector<double> expected;
        for (const double start : starts) {
            expected.push_back(start);
            if (soft > 0)
                expected.push_back(start + late);
        }
        ExpectOnsetsAt(file, expected, 0.04);
    }
}

TEST(Onsets, TheCrestsOfShortBowedNotesAtNoSteadyBeatKeepNoPulse) {
    // Forty short bowed notes 0.3 to 0.5 s apart at random, over white hiss 30 dB under them, each swelling at its
    // vibrato's crests as it grows. Their gaps are no more often a whole number of any beat than chance would make
    // them, so a crest that lands on a half-beat of some short beat keeps no pulse and is no note; nine notes in ten
    // at least are heard.
    constexpr double kFirst = 0.5, kHeld = 0.28, kDamped = 0.02;  // seconds
    constexpr double kSwell = 0.55;
    std::minstd_rand random(19);
    std::vector<double> apart;
    std::vector<int> steps{0};  // semitones above the first note
    while (apart.size() < 39) {
        apart.push_back(0.3 + 0.2 * static_cast<double>(random() % 1001) / 1000);
        steps.push_back(static_cast<int>(random() % 13));
    }
    const std::vector<double> starts = Starts(kFirst, apart);
    const TempFolder folder;
    const auto file = WriteBowedLine(folder / "random.wav", starts, steps, 23, [&](std::size_t, double age, double) {
        if (age > kHeld + 10 * kDamped)
            return 0.0;
        return BowDriven(age, 0.03, kVibrato, kSwell) * (age < kHeld ? 1 : std::exp(-(age - kHeld) / kDamped));
    });
    const std::vector<double> onsets = DetectOnsets(*AudioClip::FromFile(file));
    for (const double onset : onsets) {
        EXPECT_TRUE(std::ranges::any_of(starts, [&](double start) { return std::abs(onset - start) <= 0.03; }))
            << onset << " s is a crest";
    }
    EXPECT_GE(onsets.size(), starts.size() * 9 / 10);
}

TEST(Onsets, ASofterBowedNoteASemitoneFromALouderOneJustStoppedIsFound) {
    // Loud bowed notes, each stopped after 0.5 s and its bands left ringing in a small room's echo, and 0.75 s after
    // each a note 9 dB softer a semitone above it, over white hiss: the softer note stays under the level that the loud
    // one left held in its bands, but rises far above the echo.
    constexpr int kPairs = 6;
    constexpr double kFirst = 0.5, kApart = 0.75, kHeld = 0.5, kEcho = 0.04;  // seconds
    constexpr double kSofter = 0.35;
    const std::vector<double> starts = Starts(kFirst, std::vector<double>(2 * kPairs - 1, kApart));
    WhiteNoise noise(29);
    const TempFolder folder;
    const auto file = Recording::Write(folder / "softer.wav", starts.back() + 1, 22'050, [&](double time) {
        double sound = 0.01 * noise();
        for (std::size_t note = 0; note < starts.size(); ++note) {
            const double age = time - starts[note];
            if (age < 0 || age > kHeld + 10 * kEcho)
                continue;
            const double bow = (note % 2 ? kSofter : 1) * std::min(1.0, age / 0.05) *
                               (age < kHeld ? 1 : std::exp(-(age - kHeld) / kEcho));
            sound += Bowed(bow, 2 * std::numbers::pi * 392 * std::exp2((note % 2) / 12.0) *
                                    (age + kDepth * (1 - std::cos(kVibrato * age)) / kVibrato));
        }
        return sound;
    });
    ExpectOnsetsAt(file, starts);
}

TEST(Onsets, LegatoBowedNotesThatReturnToTheToneBeforeAreFoundOnceEach) {
    // A bowed line that steps back and forth by a tone, each note stopped as the next begins, 0.3 to 0.5 s apart, with
    // a vibrato of 40 cents either way 5.5 times a second, over white hiss 30 dB under it. Each note comes back to the
    // bands of the one before last, which were left ringing no longer.
    constexpr std::array kSteps{0, 2, 0, 2, 4, 2, 4, 6, 4, 2, 0, 2};  // semitones above the first note
    constexpr std::array kApart{0.35, 0.42, 0.31, 0.47, 0.36, 0.5, 0.33, 0.44, 0.3, 0.39, 0.48};  // seconds
    constexpr double kFirst = 0.5, kStopped = 0.02;                                               // seconds
    const std::vector<double> starts = Starts(kFirst, kApart);
    WhiteNoise noise(17);
    const TempFolder folder;
    const auto file = Recording::Write(folder / "legato.wav", starts.back() + 1, 22'050, [&](double time) {
        double sound = 0.01 * noise();
        for (std::size_t note = 0; note < starts.size(); ++note) {
            const double age = time - starts[note];
            const double left = note + 1 < starts.size() ? time - starts[note + 1] : age - 0.6;
            if (age < 0 || left > 10 * kStopped)
                continue;
            const double bow = std::min(1.0, age / 0.03) * (left > 0 ? std::exp(-left / kStopped) : 1);
            sound += Bowed(bow, 2 * std::numbers::pi * 392 * std::exp2(kSteps[note] / 12.0) *
                                    (age + kDepth * (1 - std::cos(kVibrato * age)) / kVibrato));
        }
        return sound;
    });
    ExpectOnsetsAt(file, starts);
}

TEST(Onsets, BowedNotesAToneApartOrLeapingDownThatComeInUnderTheLastOnesCrestAreFoundOnceEach) {
    // A bowed line stepping up and down by a tone, 0.3 to 0.5 s apart, with a vibrato of 40 cents either way 5.5 times
    // a second, over white hiss 30 dB under it. Each note swells in over 60 ms, and the one before rings on for a
    // moment or stops as it begins, then dies away in a small room's echo. The bow still drives each note after its
    // attack, so it grows and swells at its vibrato's crests, and a new note comes in under the flux of the last one's
    // crest and lifts no band far above what that left ringing; but it brings a pitch of its own, where a crest swells
    // the note's own. So does a line that leaps down an octave and back up by other leaps, while the note before rings
    // on for 100 or 150 ms: the lower note's even partials are the upper one's, sounding on through its attack, but its
    // odd ones are its own.
    struct Case {
        std::array<int, 12> Steps;  // semitones above the first note
        double RingsOn;             // seconds that the last note sounds on once the next begins
        double Echo;                // seconds for the room's echo to fall by 8.7 dB
    };
    constexpr std::array kByTone{0, 2, 4, 2, 0, 2, 4, 6, 4, 2, 4, 2};
    constexpr std::array kLeaping{12, 0, 19, 7, 14, 2, 17, 5, 16, 4, 15, 3};
    constexpr std::array kApart{0.42, 0.31, 0.47, 0.36, 0.5, 0.33, 0.44, 0.3, 0.39, 0.48, 0.34};  // seconds
    constexpr double kFirst = 0.5, kSwellIn = 0.06;                                               // seconds
    constexpr double kSwell = 0.5;
    const std::vector<double> starts = Starts(kFirst, kApart);
    for (const Case& take :
         {Case{kByTone, 0.05, 0.06}, Case{kByTone, 0, 0.08}, Case{kLeaping, 0.15, 0.04}, Case{kLeaping, 0.1, 0.08}}) {
        SCOPED_TRACE(
            fmt::format("leaping {}, rings on {} s, echo {} s", take.Steps == kLeaping, take.RingsOn, take.Echo));
        const TempFolder folder;
        const auto file = WriteBowedLine(
            folder / "crested.wav", starts, take.Steps, 31,
            [&](std::size_t note, double age, double time) {
                const double left = (note + 1 < starts.size() ? time - starts[note + 1] : age - 0.6) - take.RingsOn;
                if (left > 10 * take.Echo)
                    return 0.0;
                return BowDriven(age, kSwellIn, kVibrato, kSwell) * (left > 0 ? std::exp(-left / take.Echo) : 1);
            },
            [&](double age) { return age + kDepth * (1 - std::cos(kVibrato * age)) / kVibrato; });
        ExpectOnsetsAt(file, starts, 0.05);
    }
}

TEST(Onsets, BowedNotesLeapingAnOctaveUnderTheLastOnesCrestsAreFoundOnceEach) {
    // A bowed line leaping an octave up and back, 0.3 to 0.5 s apart, with a vibrato of 40 cents either way 5.5 times
    // a second, over white hiss 30 dB under it. Each note swells in over 60 or 70 ms, and the one before rings on for
    // 50 ms, then dies away in a small room's echo. The bow still drives each note after its attack, so it grows and
    // swells at its vibrato's crests. The upper note's partials are all partials of the lower one, so the pitch that
    // gains most as either comes in had sounded already, and the last note's crests lift the flux nearly as far as the
    // new note's attack; but that attack tops the flux of the 300 ms around it, where each crest has another as high a
    // vibrato's cycle away.
    struct Case {
        double SwellIn;  // seconds
        double Swell;    // at each crest
    };
    constexpr std::array kSteps{0, 12, 0, 12, 5, 17, 5, 17, 2, 14, 2, 14, 7, 19, 7, 19};  // semitones above the first
    constexpr std::array kApart{0.42, 0.31, 0.47, 0.36, 0.5,  0.33, 0.44, 0.3,
                                0.39, 0.48, 0.34, 0.41, 0.37, 0.45, 0.32};  // seconds
    constexpr double kFirst = 0.5, kRingsOn = 0.05, kEcho = 0.06;           // seconds
    const std::vector<double> starts = Starts(kFirst, kApart);
    for (const Case& take : {Case{0.06, 0.45}, Case{0.07, 0.4}}) {
        SCOPED_TRACE(fmt::format("swelling in over {} s", take.SwellIn));
        const TempFolder folder;
        const auto file = WriteBowedLine(
            folder / "leaping.wav", starts, kSteps, 13,
            [&](std::size_t note, double age, double time) {
                const double left = (note + 1 < starts.size() ? time - starts[note + 1] : age - 0.6) - kRingsOn;
                if (left > 10 * kEcho)
                    return 0.0;
                return BowDriven(age, take.SwellIn, kVibrato, take.Swell) * (left > 0 ? std::exp(-left / kEcho) : 1);
            },
            [&](double age) { return age + kDepth * (1 - std::cos(kVibrato * age)) / kVibrato; });
        ExpectOnsetsAt(file, starts, 0.05);
    }
}

TEST(Onsets, BowedNotesSwellingInSlowlyAfterTheLastOnesEchoAreFoundOnceEach) {
    // A bowed line, each note swelling in over 150 ms and held 1.5 s, then dying away in a room's echo before the next,
    // 2 s apart, over white hiss 40 dB under it. A note keeps rising after its peak as the bow swells it in, and its
    // vibrato sweeps its partials across the bands from the start, so the flux after its peak stays high, where before
    // it only the echo and the hiss flicker. With or without a vibrato, quick and shallow or slow and deep. Heard
    // within 50 ms, for it comes in slowly.
    constexpr std::array kSteps{0, 2, 4, 2, 7, 5, 9, 7, 4, 0};  // semitones above the first note
    constexpr double kFirst = 0.5, kApart = 2, kSwellIn = 0.15, kHeld = 1.5, kEcho = 0.3;  // seconds
    const std::vector<double> starts = Starts(kFirst, std::vector<double>(kSteps.size() - 1, kApart));
    const TempFolder folder;
    for (const auto& [perSecond, cents] : {std::pair{0.0, 0.0}, {6.5, 30.0}, {5.0, 50.0}}) {
        SCOPED_TRACE(fmt::format("vibrato of {} cents {} times a second", cents, perSecond));
        const double vibrato = 2 * std::numbers::pi * perSecond, depth = cents * std::numbers::ln2 / 1200;
        WhiteNoise noise(11);
        const auto file = Recording::Write(folder / "swell.wav", starts.back() + 2, 44'100, [&](double time) {
            double sound = 0.003 * noise();
            for (std::size_t note = 0; note < starts.size(); ++note) {
                const double age = time - starts[note], left = age - kHeld;
                if (age < 0 || left > 8 * kEcho)
                    continue;
                const double bow = std::min(1.0, age / kSwellIn) * (left > 0 ? std::exp(-left / kEcho) : 1);
                const double swept = vibrato > 0 ? depth * (1 - std::cos(vibrato * age)) / vibrato : 0;
                const double phase = 2 * std::numbers::pi * 330 * std::exp2(kSteps[note] / 12.0) * (age + swept);
                for (int partial = 1; partial <= 8; ++partial)
                    sound += 0.2 / partial * bow * std::sin(partial * phase);
            }
            return sound;
        });
        ExpectOnsetsAt(file, starts, 0.05);
    }
}

TEST(Onsets, SoftOrganChordsHeldIntoOneAnotherInAHallAreFoundOnceEach) {
    // Organ chords 2.4 to 3.2 s apart, each pipe speaking in over 15 ms and held until the next chord, then fading in
    // the hall's echo; every fourth chord is loud and the rest 8 to 12 dB softer, over white hiss 25 to 31 dB under the
    // loud ones. Most keep two pitches of the last chord, which the echo and the held pipes leave lit, so a soft one
    // lifts few bands and its rise stands less than three times above the flicker of the hiss around it; but most of
    // that rise lifts bands above what they held, and they keep it, where a vibrato's crest only regains what its
    // partials held a moment before and the hiss's flicker keeps nothing.
    constexpr double kChords[][3] = {{262, 330, 392}, {220, 262, 330}, {175, 220, 262}, {196, 247, 294},
                                     {262, 330, 392}, {220, 262, 330}, {175, 220, 262}, {196, 247, 294}};  // Hz
    constexpr std::array kApart{2.5, 2.8, 3.1, 2.4, 2.9, 2.6, 3.2};                                        // seconds
    const struct {
        double Soft, Hiss, Echo;  // the soft chords' gain and the hiss's against the loud ones, and seconds
    } kCases[] = {{0.25, 0.007, 0.3}, {0.3, 0.01, 0.6}, {0.35, 0.014, 0.3}, {0.4, 0.014, 0.6}};
    const std::vector<double> starts = Starts(0.5, kApart);
    const TempFolder folder;
    for (const auto& [soft, hiss, echo] : kCases) {
        SCOPED_TRACE(
            fmt::format("soft chords {:.0f} dB under, the echo fading over {} s", -20 * std::log10(soft), echo));
        WhiteNoise random(7);
        const auto file = Recording::Write(folder / "organ.wav", starts.back() + 3, 44'100, [&](double time) {
            double sound = hiss * random();
            for (std::size_t chord = 0; chord < starts.size() && starts[chord] <= time; ++chord) {
                const double age = time - starts[chord];
                const double held = chord + 1 < starts.size() ? starts[chord + 1] - starts[chord] : 2;
                const double level = (chord % 4 == 0 ? 1 : soft) * std::min(1.0, age / 0.015) *
                                     (age < held ? 1 : std::exp(-(age - held) / echo));
                for (const double pitch : kChords[chord])
                    sound += 0.1 * level * Harmonics(pitch, age, 6);
            }
            return sound;
        });
        ExpectOnsetsAt(file, starts);
    }
}

TEST(Onsets, ASlowSoloEndingInItsRoomsRumbleAloneHasNoOnsetInTheRumble) {
    // Notes struck with a knock 2.5 s apart, each fading over a second in a small room, over the room's rumble, and
    // then a minute of the rumble alone: white noise through two low passes at 350 Hz, so that it sounds in the lowest
    // bands alone. Those sum a bin or two of the spectrum each, and their hiss flickers far further than that of wide
    // bands, now and then by several dB over the loudest of the 80 ms before; a note lifts its bands far over it.
    constexpr int kNotes = 7;
    constexpr double kFirst = 0.5, kApart = 2.5;  // seconds
    constexpr double kLowPass = 0.05;             // of the way to each sample, a step at 350 Hz
    const TempFolder folder;
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        WhiteNoise white(seed);
        double once = 0, twice = 0;
        const auto file = Recording::Write(folder / "solo.wav", 80, 44'100, [&](double time) {
            const double noise = white();
            once += kLowPass * (noise - once);
            twice += kLowPass * (once - twice);
            double sound = 0.01 * twice;
            for (int note = 0; note < kNotes; ++note) {
                const double age = time - kFirst - kApart * note;
                if (age >= 0 && age < kApart * 2)
                    sound += 0.15 * std::exp(-age / 0.4) * Harmonics(262 * std::exp2(note / 7.0), age, 12) +
                             (0.2 * std::exp(-age / 0.01) + 0.02 * (1 - std::exp(-age / 0.02)) * std::exp(-age / 0.5)) *
                                 noise;
            }
            return sound;
        });
        ExpectOnsetsAt(file, Starts(kFirst, std::vector<double>(kNotes - 1, kApart)));
    }
}

TEST(Onsets, TheHissAloneAfterASongEndsHasNoOnsetWhereItSwellsForAMoment) {
    // Plucks a second apart over white hiss 30 dB under them, then 14 s of the hiss alone, which swells by 3 to 4 dB
    // for 20 ms every 2.5 s from 3.5 s after the last pluck on. Each swell lifts many bands at once, as far as a strong
    // attack and one of them 3.5 dB over the 150 ms before, but none far above the most that its hiss reaches.
    constexpr double kSong = 6, kQuiet = 3.5, kApart = 2.5, kSwell = 0.02;  // seconds
    const TempFolder folder;
    for (const double swell : {1.4, 1.5, 1.6}) {
        for (const unsigned seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(fmt::format("the hiss from {} swelling {:.1f} dB", seed, 20 * std::log10(swell)));
            WhiteNoise noise(seed);
            const auto plucks = Recording::Plucks(1);
            const auto file = Recording::Write(folder / "hiss.wav", kSong + 14, 44'100, [&](double time) {
                const bool swells = time > kSong + kQuiet && std::fmod(time - kSong - kQuiet, kApart) < kSwell;
                return 0.015 * (swells ? swell : 1) * noise() + (time < kSong ? plucks(time) : 0);
            });
            ExpectOnsetsAt(file, Starts(1, std::vector<double>(4, 1)), 0.02);
        }
    }
}

TEST(Onsets, SilenceAndCutOffFilesHaveNone) {
    const TempFolder folder;
    const auto silence = Recording::Write(folder / "silence.ogg", 5, 44'100, [](double) { return 0; });
    EXPECT_TRUE(DetectOnsets(*AudioClip::FromFile(silence)).empty());

    for (const std::string name : {"a.wav", "b.flac", "c.ogg", "d.mp3"}) {
        const std::string bytes = *Files::Read(Recording::Write(folder / name, 10, 44'100, Recording::Plucks(0.25)));
        EXPECT_GE(DetectOnsets(*AudioClip::FromBytes(bytes, name)).size(), 39u) << name;
        const auto cutOff = AudioClip::FromBytes(bytes.substr(0, bytes.size() * 2 / 3), name);
        EXPECT_TRUE(!cutOff || DetectOnsets(*cutOff).empty()) << name;
    }
}
