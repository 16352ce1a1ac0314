#pragma once

#include "content/Music/Notation.h"

#include <map>
#include <optional>

namespace Content {

/// The instruments and patterns that all scores share, below `content/`.
inline constexpr const char* kBandFile = "songs/band.txt";

/// A preset of the sound font.
struct Instrument {
    int Program = 0;
    bool IsKit = false;
};

struct Drum {
    int Pitch = 0;
    int Velocity = 0;
};

/// What a voice plays; its bars repeat through a section.
struct Pattern {
    enum class Kind { Melody, Harmony, Figure, Groove };
    struct Row {
        Drum Struck;  // grooves only
        std::vector<Grid> Bars;
    };

    Kind Type = Kind::Figure;
    std::vector<Row> Rows;
};

/// One player of the band, and that player's place in the mix.
struct Voice {
    std::string Name;
    Instrument Preset;
    int Register = 0;  // the tonic, or each chord note, lies in the octave from this pitch up
    double Level = 0;  // dB against the other voices, by measured loudness
    double Pan = 0;    // -100 left to 100 right
    double Room = 22;  // per cent sent to the reverb
    double Echo = 0;   // per cent repeated a dotted quaver later
    double Pump = 0;   // per cent ducked on every beat
    double Strum = 0;  // milliseconds between the notes of a chord
    double Tone = 0;   // hertz above which it is softened, if at all
};

struct Section {
    struct Role {
        Pattern Main;
        std::optional<Pattern> Fill;  // for the last bar
    };

    std::string Name;
    int Velocity = 0;
    std::map<std::string, Role> Roles;  // by voice
    int FirstBar = 0;
    int BarCount = 0;
};

struct Bar {
    Statement Source;
    int SectionIndex = 0;
    Key Scale;
    std::vector<Chord> Chords;  // sharing the bar evenly
    Grid Melody;
    std::string Path;    // the lanes of the pickups, sharing the bar evenly
    std::string Events;  // what else stands on the track

    const Chord& ChordAt(double fraction) const;
};

/// What the song list says about a song.
struct SongCard {
    int Id = 0;
    std::string Title;
    std::string Artist;
    int Difficulty = 1;
    int UnlockType = 0;
    int Price = 0;
    int Tag = 0;
    bool Seasonal = false;
    bool Hard = false;
};

/// A piece of music as written in a .score file: a song with its track, or a sound effect.
struct Score {
    Statement Source;
    SongCard Card;
    double Tempo = 120;
    int BeatsPerBar = 4;
    double Shuffle = 0.5;          // the share of a beat that its first quaver takes
    double Loudness = -16;         // LUFS
    std::optional<double> Length;  // seconds; otherwise until the last note has died away
    std::vector<int> Colours{1};   // of the hair, section by section
    std::vector<Voice> Voices;
    std::vector<Section> Sections;
    std::vector<Bar> Bars;

    /// When a position, counted in bars from 0, is heard.
    double Seconds(double bars) const;
};

/// What a song's audio, notes and cover are called: its file's name without the number that orders it.
std::string SongName(const std::filesystem::path& scoreFile);

Score ReadScore(const std::filesystem::path& file, const std::filesystem::path& band);

}  // namespace Content
