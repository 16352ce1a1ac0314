/*
 * Turns the band file and one score file into a Score. ReadScore runs a single ScoreReader over
 * both, the band first, so that the instruments, drums and patterns named there are known when the
 * song refers to them. A statement is either a bar, or a keyword line offered in turn to the card,
 * the settings and the definitions. Names are looked up at once and what they stand for is copied,
 * so a thing has to be defined above the line that uses it.
 */
#include "content/Music/Score.h"

#include <algorithm>
#include <cmath>

namespace Content {
namespace {

constexpr std::string_view kDegrees = "1234567";
constexpr std::string_view kFigureSymbols = "12345678xprtfoln";
constexpr std::string_view kStrokes = "Xxo";

/// Builds a score statement by statement.
class ScoreReader {
public:
    void Read(const std::filesystem::path& file) {
        for (const Statement& statement : ReadStatements(file)) {
            // Kept as a member so that the helpers can blame the current line. Words refers to it,
            // so it must not change while a Words is in use.
            m_at = statement;
            if (statement.Text.starts_with('|')) {
                ReadBar();
                continue;
            }
            Words words(m_at, m_at.Text);
            const std::string keyword = words.Next("keyword");
            // ReadCard and ReadSetting take no words after a keyword they don't know, so the next
            // reader still finds them all.
            if (!ReadCard(keyword, words) && !ReadSetting(keyword, words))
                ReadDefinition(keyword, words);
            words.ExpectEnd();
        }
    }

    Score Take() { return std::move(m_score); }

private:
    bool ReadCard(const std::string& keyword, Words& words) {
        static const std::map<std::string, int> kLocks{{"diamonds", 1}, {"ad", 2}, {"card", 4}};
        static const std::map<std::string, int> kTags{{"hot", 1}, {"new", 2}};
        SongCard& card = m_score.Card;
        if (keyword == "song") {
            card.Id = words.Integer("id");
            card.Title = words.Rest();
        } else if (keyword == "artist") {
            card.Artist = words.Rest();
        } else if (keyword == "difficulty") {
            card.Difficulty = words.Integer("difficulty");
        } else if (keyword == "lock") {
            const std::string lock = words.Next("lock");
            card.UnlockType = m_at.Find(kLocks, lock, "lock");
            // An ad takes no price, so a number written after it is left over and fails in
            // ExpectEnd.
            card.Price = lock == "ad" ? 0 : words.Integer("price");
        } else if (keyword == "tag") {
            card.Tag = m_at.Find(kTags, words.Next("tag"), "tag");
        } else if (keyword == "seasonal") {
            card.Seasonal = true;
        } else if (keyword == "hard") {
            card.Hard = true;
        } else {
            return false;
        }
        return true;
    }

    bool ReadSetting(const std::string& keyword, Words& words) {
        static const std::map<std::string, bool> kIsMinor{{"major", false}, {"minor", true}};
        if (keyword == "tempo") {
            m_score.Tempo = Within(words.Number("tempo"), 30, 300);
        } else if (keyword == "beats") {
            // The range is checked before the fraction is cut off: 4.5 becomes 4, but 0.5 fails.
            m_score.BeatsPerBar = static_cast<int>(Within(words.Number("beats"), 1, 12));
        } else if (keyword == "shuffle") {
            m_score.Shuffle = Within(words.Number("per cent"), 50, 75) / 100;
        } else if (keyword == "loudness") {
            m_score.Loudness = Within(words.Number("LUFS"), -50, -10);
        } else if (keyword == "length") {
            m_score.Length = Within(words.Number("seconds"), 0.01, 600);
        } else if (keyword == "key") {
            // Holds for the bars below this line, as ReadBar copies the current key into the bar.
            m_key.Tonic = ParsePitch(m_at, words.Next("tonic"));
            m_key.Minor = m_at.Find(kIsMinor, words.Next("major or minor"), "mode");
        } else if (keyword == "colours") {
            m_score.Colours = {words.Integer("colour")};
            while (!words.Empty())
                m_score.Colours.push_back(words.Integer("colour"));
        } else {
            return false;
        }
        return true;
    }

    void ReadDefinition(const std::string& keyword, Words& words) {
        const std::string name = words.Next("name after '" + keyword + "'");
        if (keyword == "instrument" || keyword == "kit") {
            m_instruments[name] = {words.Integer("program"), keyword == "kit"};
        } else if (keyword == "drum") {
            m_drums[name] = {words.Integer("pitch"), words.Integer("velocity")};
        } else if (keyword == "figure") {
            m_patterns[name] = {Pattern::Kind::Figure, {{{}, ParseBars(words.Rest(), kFigureSymbols)}}};
        } else if (keyword == "groove") {
            m_patterns[name] = ParseGroove(words);
        } else if (keyword == "voice") {
            ReadVoice(name, words);
        } else if (keyword == "section") {
            ReadSection(name, words);
        } else {
            m_at.Fail("unknown keyword '" + keyword + "'");
        }
    }

    std::vector<Grid> ParseBars(std::string_view text, std::string_view symbols) const {
        std::vector<Grid> bars;
        for (const std::string& bar : Split(text, '|'))
            bars.push_back(ParseGrid(m_at, bar, symbols));
        return bars;
    }

    Pattern ParseGroove(Words& words) const {
        Pattern groove{Pattern::Kind::Groove, {}};
        while (!words.Empty()) {
            const auto [drum, strokes] = words.Assignment();
            groove.Rows.push_back({m_at.Find(m_drums, drum, "drum"), ParseBars(strokes, kStrokes)});
        }
        return groove;
    }

    void ReadVoice(const std::string& name, Words& words) {
        static const std::map<std::string, double Voice::*> kOptions{
            {"level", &Voice::Level}, {"pan", &Voice::Pan},     {"room", &Voice::Room}, {"echo", &Voice::Echo},
            {"pump", &Voice::Pump},   {"strum", &Voice::Strum}, {"tone", &Voice::Tone}};
        Voice voice{name, m_at.Find(m_instruments, words.Next("instrument"), "instrument")};
        // A kit takes its pitches from its drums, so only other instruments name a register.
        if (!voice.Preset.IsKit)
            voice.Register = ParsePitch(m_at, words.Next("register"));
        while (!words.Empty()) {
            const auto [option, value] = words.Assignment();
            // The call binds tighter than .*, so Find first yields the member that the option
            // names, and the number is stored there.
            voice.*m_at.Find(kOptions, option, "option") = m_at.Number(value);
        }
        m_score.Voices.push_back(voice);
    }

    void ReadSection(const std::string& name, Words& words) {
        static const std::map<std::string, int> kDynamics{{"p", 76}, {"mf", 88}, {"f", 100}};
        const int velocity = m_at.Find(kDynamics, words.Next("p, mf or f"), "dynamic");
        // The section starts at the next bar to be read, with a count of 0 that ReadBar raises.
        // After 8 bars, FirstBar is 8.
        Section section{name, velocity, {}, static_cast<int>(m_score.Bars.size())};
        while (!words.Empty()) {
            const auto [voiceName, patterns] = words.Assignment();
            const auto voice = std::ranges::find(m_score.Voices, voiceName, &Voice::Name);
            if (voice == m_score.Voices.end())
                m_at.Fail("unknown voice '" + voiceName + "'");
            const std::vector<std::string> names = Split(patterns, '>');
            // In a role written a>b, the first pattern is the main one and the last the fill; a
            // lone name leaves Fill empty.
            section.Roles[voiceName].Main = PatternFor(*voice, names.front());
            if (names.size() > 1)
                section.Roles[voiceName].Fill = PatternFor(*voice, names.back());
        }
        m_score.Sections.push_back(std::move(section));
    }

    const Pattern& PatternFor(const Voice& voice, const std::string& name) const {
        const Pattern& pattern = m_at.Find(m_patterns, name, "pattern");
        // Both or neither: a kit needs a groove, and any other instrument a melody, harmony or
        // figure.
        if (voice.Preset.IsKit != (pattern.Type == Pattern::Kind::Groove))
            m_at.Fail("'" + voice.Name + "' cannot play '" + name + "': grooves are for kits, and kits for grooves");
        return pattern;
    }

    void ReadBar() {
        std::vector<std::string> columns = Split(m_at.Text.substr(1), '|');
        if (m_score.Sections.empty() || columns.size() > 4)
            m_at.Fail("a bar belongs to a section and reads: | chords | melody | path | events");
        // Columns left out at the end become empty text, so the indices up to 3 below exist for a
        // shorter line too.
        columns.resize(4);
        std::erase(columns[2], ' ');
        Bar bar{m_at,      static_cast<int>(m_score.Sections.size()) - 1, m_key,
                {},        ParseGrid(m_at, columns[1], kDegrees),         columns[2],
                columns[3]};
        Words chords(m_at, columns[0]);
        // Runs at least once, so a bar without a chord fails in Next, and ChordAt can count on
        // having one.
        do {
            bar.Chords.push_back(ParseChord(m_at, chords.Next("chord"), m_key));
        } while (!chords.Empty());
        m_score.Bars.push_back(std::move(bar));
        ++m_score.Sections.back().BarCount;
    }

    double Within(double value, double lowest, double highest) const {
        // Written as a negation, the test also fails NaN, for which both comparisons are false.
        if (!(value >= lowest && value <= highest))
            m_at.Fail("the number is out of range");
        return value;
    }

    Score m_score;
    Statement m_at;
    Key m_key;
    std::map<std::string, Instrument> m_instruments;
    std::map<std::string, Drum> m_drums;
    // These two can be named without a definition; they have no rows, unlike figures and grooves.
    std::map<std::string, Pattern> m_patterns{{"melody", {Pattern::Kind::Melody, {}}},
                                              {"harmony", {Pattern::Kind::Harmony, {}}}};
};

}  // namespace

const Chord& Bar::ChordAt(double fraction) const {
    return Chords[std::min(static_cast<size_t>(fraction * Chords.size() + 1e-6), Chords.size() - 1)];
}

double Score::Seconds(double bars) const {
    double beats = 0;
    const double part = std::modf(bars * BeatsPerBar, &beats);
    // Stretches the first half of a beat to Shuffle and squeezes the second into what is left;
    // whole beats stay in place. At 4 beats, tempo 120 and Shuffle 0.6, position 1.125 is beat
    // 4.5, moved to 4.6 and heard at 2.3 s.
    beats += part < 0.5 ? std::lerp(0.0, Shuffle, part * 2) : std::lerp(Shuffle, 1.0, part * 2 - 1);
    return beats * 60 / Tempo;
}

std::string SongName(const std::filesystem::path& scoreFile) {
    const std::string stem = scoreFile.stem();
    // Without a '-', find returns npos and adding 1 wraps to 0, so the whole stem stays. Only the
    // first '-' counts: 12-blue-sky becomes blue-sky.
    return stem.substr(stem.find('-') + 1);
}

Score ReadScore(const std::filesystem::path& file, const std::filesystem::path& band) {
    ScoreReader reader;
    reader.Read(band);
    reader.Read(file);
    Score score = reader.Take();
    score.Source = {file, 1, ""};
    if (score.Bars.empty())
        score.Source.Fail("the score has no bars");
    return score;
}

}  // namespace Content
