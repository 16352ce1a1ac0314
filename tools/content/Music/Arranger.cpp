/*
 * Writes out the notes that one voice plays in a score. Run walks the sections, and PlaySection
 * sets the bar and velocity that everything below it reads. Each step of a bar's grid then goes to
 * PlayMelody, PlayFigure or Strike, and these meet in Add, which turns fractions of a bar into
 * seconds. Add also marks where its notes begin, so that a tie can lengthen them later. NoteTimes
 * arranges every voice to collect the moments at which something sounds.
 */
#include "content/Music/Arranger.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Content {
namespace {

constexpr Drum kCymbal{49, 84};
constexpr int kFullVelocity = 100;
constexpr double kBreath = 0.012;  // seconds between a note's end and the next
constexpr int kMinorThird = 3;
constexpr double kHarmonyForce = 0.8;  // some 4 dB below the tune
constexpr double kSwell = 0.5;         // velocity for each semitone: a tune grows as it climbs

/// The chord's notes, each once, in the octave from `floor` up: neighbouring chords then lie close together.
std::vector<int> Voicing(const Chord& chord, int floor) {
    // For a root of 60, intervals 0, 4 and 7 and a floor of 64, the root moves up to 72, and the
    // sorted result is 64, 67, 72.
    std::vector<int> pitches;
    for (const int interval : chord.Intervals)
        pitches.push_back(FoldAbove(chord.Root + interval, floor));
    std::ranges::sort(pitches);
    return pitches;
}

/// A chord of four leaves its root to the bass, or it would be a cluster in so close a voicing.
std::vector<int> StruckVoicing(Chord chord, int floor) {
    // Takes the first interval to be the root. The chord came by value, so the score keeps its
    // own.
    if (chord.Intervals.size() > 3)
        chord.Intervals.erase(chord.Intervals.begin());
    return Voicing(chord, floor);
}

class Arranger {
public:
    Arranger(const Score& score, const Voice& voice) : m_score(score), m_voice(voice) {}

    std::vector<Note> Run() {
        // True only if this voice ended the section just before with a fill; a section in which it
        // rests clears it.
        bool afterFill = false;
        for (const Section& section : m_score.Sections) {
            const auto role = section.Roles.find(m_voice.Name);
            if (role != section.Roles.end())
                PlaySection(section, role->second, afterFill);
            afterFill = role != section.Roles.end() && role->second.Fill;
        }
        return std::move(m_notes);
    }

private:
    void PlaySection(const Section& section, const Section::Role& role, bool afterFill) {
        m_velocity = section.Velocity;
        for (int index = 0; index < section.BarCount; ++index) {
            m_bar = section.FirstBar + index;
            if (index == 0 && afterFill && m_voice.Preset.IsKit)
                Strike({'x', 0, 0, 1}, kCymbal);
            // The fill takes the place of the last bar, so a section of one bar plays nothing but
            // the fill.
            PlayBar(role.Fill && index + 1 == section.BarCount ? *role.Fill : role.Main, index);
        }
    }

    void PlayBar(const Pattern& pattern, int barInSection) {
        // A pattern without rows follows the bar's melody, as the tune itself or as its harmony.
        if (pattern.Rows.empty()) {
            for (const GridStep& step : ThisBar().Melody)
                PlayMelody(step, pattern.Type == Pattern::Kind::Harmony);
        }
        for (const Pattern::Row& row : pattern.Rows) {
            // Rows repeat on their own: one of two bars plays 0, 1, 0, 1, 0 in a section of five.
            // A row needs at least one bar, or this would divide by zero.
            for (const GridStep& step : row.Bars[barInSection % row.Bars.size()]) {
                if (pattern.Type == Pattern::Kind::Groove) {
                    Strike(step, row.Struck);
                } else {
                    PlayFigure(step);
                }
            }
        }
    }

    void PlayMelody(const GridStep& step, bool inHarmony) {
        if (step.Symbol == GridStep::kTie)
            return Hold(step);
        const Key& key = ThisBar().Scale;
        const int aboveTonic = key.Interval(step.Symbol - '0') + step.Shift;
        const int pitch = FoldAbove(key.Tonic, m_voice.Register) + aboveTonic;
        // The middle of the octave is played at the section's velocity: at 90, the tonic gets 87
        // and the note an octave above it 93.
        const double velocity = m_velocity + kSwell * (aboveTonic - kOctave / 2);
        // The harmony is the highest chord note at least a minor third below the tune. For a pitch
        // of 72 the octave searched is 58 to 69, where C major has 60, 64 and 67, so 67 is sung.
        const int highestHarmony = pitch - kMinorThird;
        const int harmony = Voicing(ThisBar().ChordAt(step.Start), highestHarmony - kOctave + 1).back();
        Add(step, {inHarmony ? harmony : pitch}, inHarmony ? kHarmonyForce * velocity : velocity);
    }

    /// A step that lasts into the bar's next chord is struck again there.
    void PlayFigure(GridStep step) {
        if (step.Symbol == GridStep::kTie)
            return Hold(step);
        const double chords = static_cast<double>(ThisBar().Chords.size());
        const double end = step.Start + step.Length;
        // Chords share the bar evenly. With two of them, a step from 0.25 to 0.75 is cut into 0.25
        // to 0.5 and 0.5 to 0.75. The small margin keeps a start that rounding left just short of
        // a border from yielding a sliver.
        while (step.Start < end - 1e-6) {
            step.Length = std::min(end, (std::floor(step.Start * chords + 1e-6) + 1) / chords) - step.Start;
            std::vector<int> pitches = FigurePitches(step);
            std::ranges::for_each(pitches, [&](int& pitch) { pitch += step.Shift; });
            Add(step, pitches, m_velocity);
            step.Start += step.Length;
        }
    }

    // Needs a chord of at least three notes, as the fifth is read from its third interval.
    std::vector<int> FigurePitches(const GridStep& step) const {
        const Chord& chord = ThisBar().ChordAt(step.Start);
        const int bass = FoldAbove(chord.Bass, m_voice.Register);
        const int fifth = FoldAbove(chord.Root + chord.Intervals[2], bass);
        const std::vector<int> voicing = Voicing(chord, m_voice.Register);
        // A chord that comes in mid-bar is announced by its bass note, wherever the line was going.
        const bool isNewChord = step.Start > 0 && &chord != &ThisBar().ChordAt(step.Start - 1e-3);
        // Only the third and the fifth give way to the bass; other symbols play as written.
        if (isNewChord && (step.Symbol == 't' || step.Symbol == 'f' || step.Symbol == 'l'))
            return {bass};
        switch (step.Symbol) {
        case 'x': return StruckVoicing(chord, m_voice.Register);
        case 'p': return {bass, fifth, bass + kOctave};
        case 'r': return {bass};
        case 't': return {FoldAbove(chord.Root + chord.Intervals[1], bass)};
        case 'f': return {fifth};
        case 'l': return {fifth - kOctave};
        case 'o': return {bass + kOctave};
        // A semitone below the bass of the chord that follows, to lead into it.
        case 'n': return {FoldAbove(ChordAfter(step).Bass, m_voice.Register) - 1};
        default:
            // Digits climb the voicing and go on an octave higher: with three notes, '4' is rung
            // 3, the lowest note plus an octave.
            const size_t rung = step.Symbol - '1';
            return {voicing[rung % voicing.size()] + static_cast<int>(rung / voicing.size()) * kOctave};
        }
    }

    const Chord& ChordAfter(const GridStep& step) const {
        const double end = step.Start + step.Length;
        // The score's last bar has no successor, so a step at its end looks to its own chords.
        const bool inThisBar = end < 1 - 1e-6 || m_bar + 1 == std::ssize(m_score.Bars);
        return inThisBar ? ThisBar().ChordAt(end) : m_score.Bars[m_bar + 1].Chords.front();
    }

    void Strike(const GridStep& step, const Drum& drum) {
        // In a section of velocity 90, a drum of 84 is struck at 75.6 for 'x' and at 86.9 for 'X',
        // before Add's touch.
        const double force = step.Symbol == 'X' ? 1.15 : step.Symbol == 'o' ? 0.7 : 1.0;
        Add(step, {drum.Pitch}, force * drum.Velocity * m_velocity / kFullVelocity);
    }

    /// Players lean on the beats, and never strike twice alike.
    void Add(const GridStep& step, const std::vector<int>& pitches, double velocity) {
        // The remainder is taken to the nearest beat, so a start a hair before the beat counts as
        // on it.
        const bool onBeat = std::abs(std::remainder(step.Start * m_score.BeatsPerBar, 1.0)) < 1e-6;
        double start = m_score.Seconds(m_bar + step.Start);
        // Marked before the notes are added, so that Hold reaches the whole chord and not just its
        // last note.
        m_lastStruck = m_notes.size();
        for (const int pitch : pitches) {
            // Adds 0 to 6 on a beat and takes away 0 to 6 off it.
            const int touch = (onBeat ? 3 : -3) + static_cast<int>(m_touch() % 7) - 3;
            const int struck = std::clamp(static_cast<int>(velocity) + touch, 1, 127);
            // Strummed notes start one after another but end together. In a very short step the
            // end could come before the start, so each lasts at least a breath.
            m_notes.push_back({start, std::max(EndOf(step), start + kBreath), pitch, struck});
            start += m_voice.Strum / 1000;
        }
    }

    // Adds no note and leaves the mark alone, so ties can follow one another, even across a bar
    // line. Of a figure split between chords, only the last piece is lengthened.
    void Hold(const GridStep& tie) {
        for (size_t index = m_lastStruck; index < m_notes.size(); ++index)
            m_notes[index].End = EndOf(tie);
    }

    double EndOf(const GridStep& step) const { return m_score.Seconds(m_bar + step.Start + step.Length) - kBreath; }
    const Bar& ThisBar() const { return m_score.Bars[m_bar]; }

    const Score& m_score;
    const Voice& m_voice;
    int m_bar = 0;
    int m_velocity = 0;
    std::vector<Note> m_notes;
    size_t m_lastStruck = 0;
    // Starts from the default seed for each voice, so the same score gives the same notes on each
    // run.
    std::minstd_rand m_touch;
};

}  // namespace

std::vector<Note> Arrange(const Score& score, const Voice& voice) {
    return Arranger(score, voice).Run();
}

std::vector<double> NoteTimes(const Score& score, double apart) {
    std::vector<double> times;
    for (const Voice& voice : score.Voices)
        std::ranges::transform(Arrange(score, voice), std::back_inserter(times), &Note::Start);
    // Needed before the erasing, which compares neighbours only, while the voices come one after
    // another.
    std::ranges::sort(times);
    times.erase(std::unique(times.begin(), times.end(), [=](double a, double b) { return b - a < apart; }),
                times.end());
    return times;
}

}  // namespace Content
