#pragma once

#include "content/Music/Ballad.h"

#include <string>
#include <utility>
#include <vector>

namespace Content {

/// How the notes of a random quiet piece lie against one another.
enum class Texture {
    Single,         // one note at a time
    Chords,         // three or four notes struck together
    SoftAfterLoud,  // now and then a soft low note 50 to 100 ms after a loud one
    SoftAlone,      // every note soft (velocity 25 to 40)
    Loop,           // over and over: a loud C5 held 3 s, then four notes, one a soft bass note 80 ms after a loud one
};

enum class Room { Dry, Small, Hall };

/// What sounds under the music all the time.
enum class Floor { None, PinkHiss, WhiteHiss, Hum50, Hum60 };

/// A seeded random piece of quiet music and how a player might have recorded it: what the onset detector's tests cross.
struct QuietTake {
    unsigned Seed = 1;
    int Program = 0;  // General MIDI
    double Seconds = 40;
    std::pair<double, double> Held{0.1, 4};  // seconds that a note is held, the shortest and the longest
    std::pair<double, double> Apart{1, 3};   // seconds from one strike to the next, the shortest and the longest
    Texture Notes = Texture::Single;
    bool PedalDown = false;
    int Vibrato = 0;     // the modulation wheel, 0 to 127
    double Tremolo = 0;  // of a vibraphone's motor: the share by which the sound dips on every turn
    Room Space = Room::Dry;
    Floor Noise = Floor::None;
    double NoiseBelow = 50;   // dB under the music's loudest moments, as it was recorded
    bool NoiseBreak = false;  // 10 s of the floor alone between two notes
    bool FadesOut = false;    // the last notes fade down into the floor
    double Gain = 0;          // dB after mastering; above 0 the take is driven into a limiter
    int Channels = 2;
    int SampleRate = 44100;
};

/// A take as it was recorded, and the truth that a detector is held to.
struct QuietRecording {
    int Channels = 2;
    int SampleRate = 44100;
    std::vector<float> Samples;                         // interleaved
    std::vector<double> NoteTimes;                      // seconds, every strike, soft ones too, in order
    std::vector<std::pair<double, double>> FloorAlone;  // seconds, stretches where nothing but the floor sounds
};

QuietRecording RecordQuietTake(const QuietTake& take);

/// The RMS level of the sound's loudest 400 ms at the given rate: the music's loudest moments, that a floor's level is
/// measured from.
double LoudestMoments(const Sound& sound, int rate = kSampleRate);

/// The onsets inside the recording's stretches of floor alone, or before its first note, where the floor sounds alone
/// too, but for those within `tolerance` of the next note.
int OnsetsInFloorAlone(const QuietRecording& recording, const std::vector<double>& onsets, double tolerance);

/// 16-bit WAV at the recording's own rate and channels.
void WriteRecording(const QuietRecording& recording, const std::filesystem::path& file);

/// What a detector must reach on a take.
struct QuietTarget {
    double LeastF = 0;
    double MostExtra = 1;       // of the onsets found, the share that the music does not have
    double MostPerNote = 1.25;  // onsets for every note, whatever the floor
    int MostInFloorAlone = 0;   // onsets inside the stretches of floor alone
};

/// Above a floor at least 40 dB under the music, or none, F 0.9 with one onset in ten extra at most; 30 dB under, F
/// 0.85; and under any floor, no flood.
QuietTarget TargetFor(const QuietTake& take);

/// How a detector's onsets on a take fared against the take's notes and its target, F within 50 ms.
struct QuietVerdict {
    int Notes = 0, Found = 0, InFloorAlone = 0;
    Agreement Agreed;
    bool Holds = false;
};

QuietVerdict Judge(const QuietTake& take, const QuietRecording& recording, const std::vector<double>& onsets);

/// One kind of quiet music, played from several seeds.
struct QuietGroup {
    std::string Name;
    QuietTake Take;  // its seed is replaced by each of the seeds below
};

std::vector<QuietGroup> QuietGroups();

/// Raised whenever a take would come out otherwise, so that recordings kept on disk are made again.
inline constexpr int kQuietTakesEdition = 3;

/// The seeds that the detector is tuned on, and those that no tuning ever sees.
inline constexpr unsigned kTuningSeeds[] = {1, 2, 3};
inline constexpr unsigned kUnseenSeeds[] = {1001, 1002};

}  // namespace Content
