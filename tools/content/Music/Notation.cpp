/*
 * Turns the short text notation for bars, chords and note names into numbers: steps as fractions
 * of a bar, pitches in semitones. Input that does not parse is reported through the `Statement`
 * passed in. Chord roots and basses are the key's tonic plus an offset, not wrapped into one
 * octave; FoldAbove brings such a value into a chosen range.
 */
#include "content/Music/Notation.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace Content {
namespace {

constexpr std::array kMajorScale{0, 2, 4, 5, 7, 9, 11};
constexpr std::array kMinorScale{0, 2, 3, 5, 7, 8, 10};

// Strips the sign from the caller's own view, so parsing goes on at the character after it; at
// most one sign is taken.
int TakeAccidental(std::string_view& text) {
    const int shift = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    text.remove_prefix(shift != 0);
    return shift;
}

// `third` is 4 or 3 semitones; "sus" and the diminished qualities ignore it.
std::vector<int> ChordIntervals(const Statement& where, const std::string& quality, int third) {
    const std::map<std::string, std::vector<int>> qualities{
        {"", {0, third, 7}},         {"6", {0, third, 7, 9}}, {"7", {0, third, 7, 10}},
        {"maj7", {0, third, 7, 11}}, {"9", {0, third, 7, 2}}, {"sus", {0, 5, 7}},
        {"dim", {0, 3, 6}},          {"dim7", {0, 3, 6, 9}},  {"half", {0, 3, 6, 10}},
    };
    return where.Find(qualities, quality, "chord quality");
}

}  // namespace

// A degree outside 1 to 7 makes at() throw.
int Key::Interval(int degree) const {
    return (Minor ? kMinorScale : kMajorScale).at(degree - 1);
}

Grid ParseGrid(const Statement& where, std::string_view text, std::string_view symbols) {
    Grid grid;
    int slots = 0;
    int accidental = 0;
    bool resting = false;
    for (const char letter : text) {
        if (letter == '#' || letter == 'b') {
            accidental = letter == '#' ? 1 : -1;
        } else if ((letter == '\'' || letter == ',') && !grid.empty()) {
            grid.back().Shift += letter == ',' ? -kOctave : kOctave;
        } else if (letter == '.' || (letter == GridStep::kTie && resting)) {
            // A hold after a rest lengthens the rest, not the note before it.
            resting = true;
            ++slots;
        } else if (letter == GridStep::kTie && !grid.empty()) {
            ++grid.back().Length;
            ++slots;
        } else if (letter == GridStep::kTie || symbols.find(letter) != std::string_view::npos) {
            // A hold gets here only when it opens the bar, and becomes a step of its own. Start
            // and Length count slots until the total is known.
            grid.push_back({letter, std::exchange(accidental, 0), static_cast<double>(slots++), 1});
            resting = false;
        } else if (letter != ' ') {
            where.Fail(std::string("unexpected '") + letter + "' in '" + std::string(text) + "'");
        }
    }
    // Any other count is a slip of the pen rather than a rhythm.
    constexpr std::array kSlotCounts{0, 1, 2, 3, 4, 6, 8, 12, 16, 24, 32};
    if (std::ranges::count(kSlotCounts, slots) == 0)
        where.Fail("'" + std::string(text) + "' divides the bar into " + std::to_string(slots));
    // In "3.5- #4-1'-" there are 8 slots, so the 5 starts at 2/8 and lasts 2/8. With no slots the
    // grid is empty and nothing is divided.
    for (GridStep& step : grid) {
        step.Start /= slots;
        step.Length /= slots;
    }
    return grid;
}

Chord ParseChord(const Statement& where, const std::string& text, const Key& key) {
    static const std::map<std::string, int> kNumerals{{"i", 1}, {"ii", 2}, {"iii", 3}, {"iv", 4},
                                                      {"v", 5}, {"vi", 6}, {"vii", 7}};
    static const std::map<std::string, int> kDegrees{{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4},
                                                     {"5", 5}, {"6", 6}, {"7", 7}};
    const std::vector<std::string> parts = Split(text, '/');
    std::string_view name = parts[0];
    const int accidental = TakeAccidental(name);
    const bool major = name.starts_with('I') || name.starts_with('V');
    // The case, already read into `major`, decides the third whatever the key's mode.
    const std::string numeral = Engine::ToLower(name.substr(0, name.find_first_not_of("ivIV")));

    Chord chord;
    // With tonic 0 in major, "bVII" gives 0 + 11 - 1 = 10.
    chord.Root = key.Tonic + key.Interval(where.Find(kNumerals, numeral, "chord numeral")) + accidental;
    chord.Bass = parts.size() > 1 ? key.Tonic + key.Interval(where.Find(kDegrees, parts[1], "degree")) : chord.Root;
    chord.Intervals = ChordIntervals(where, std::string(name.substr(numeral.size())), major ? 4 : 3);
    return chord;
}

int ParsePitch(const Statement& where, std::string_view text) {
    const size_t letter = std::string_view("CDEFGAB").find(text.front());
    if (letter == std::string_view::npos)
        where.Fail("'" + std::string(text) + "' is not a note");
    text.remove_prefix(1);
    // "Bb3" gives 11 - 1 + (3 + 1) * 12 = 58.
    const int pitchClass = kMajorScale[letter] + TakeAccidental(text);
    return text.empty() ? pitchClass : pitchClass + (static_cast<int>(where.Number(text)) + 1) * kOctave;
}

// The remainder is taken twice because % keeps a negative sign: for 0 above 50, -50 % 12 is -2,
// which becomes 10 and gives 60.
int FoldAbove(int pitchClass, int floor) {
    return floor + ((pitchClass - floor) % kOctave + kOctave) % kOctave;
}

}  // namespace Content
