#include "content/Music/QuietTakes.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/Onsets.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>
#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <optional>
#include <sstream>

using namespace Content;

namespace {

/// The recording as the program's own sound, at its own rate: mono comes as the same sample on both sides.
Sound SoundOf(const QuietRecording& recording) {
    Sound sound;
    for (size_t index = 0; index < recording.Samples.size(); index += recording.Channels)
        sound.emplace_back(recording.Samples[index], recording.Samples[index + recording.Channels - 1]);
    return sound;
}

/// The RMS level of the sound from one time to another, in seconds at the rate.
double LevelBetween(const Sound& sound, int rate, double from, double until) {
    const auto start = static_cast<size_t>(from * rate),
               end = std::min(sound.size(), static_cast<size_t>(until * rate));
    double power = 0;
    for (size_t index = start; index < end; ++index)
        power += (sound[index].x * sound[index].x + sound[index].y * sound[index].y) / 2;
    return std::sqrt(power / static_cast<double>(std::max<size_t>(1, end - start)));
}

double DecibelsUnder(double level, double loudest) {
    return 20 * std::log10(loudest / level);
}

/// The quiet group of that name, if there is one.
std::optional<QuietGroup> GroupNamed(std::string_view name) {
    const std::vector<QuietGroup> groups = QuietGroups();
    const auto group = std::ranges::find(groups, name, &QuietGroup::Name);
    return group == groups.end() ? std::nullopt : std::optional(*group);
}

/// The take recorded, written to `file`, and the onsets that the detector hears in it.
std::pair<QuietRecording, std::vector<double>> Played(const QuietTake& take, const std::filesystem::path& file) {
    QuietRecording recording = RecordQuietTake(take);
    WriteRecording(recording, file);
    return {std::move(recording), Engine::DetectOnsets(*Engine::AudioClip::FromFile(file))};
}

/// The group's take played from `seed`, written to `file` and judged on what the detector hears in it.
QuietVerdict Heard(const QuietGroup& group, unsigned seed, const std::filesystem::path& file) {
    QuietTake take = group.Take;
    take.Seed = seed;
    const auto [recording, onsets] = Played(take, file);
    return Judge(take, recording, onsets);
}

}  // namespace

namespace Content {

void PrintTo(const QuietGroup& group, std::ostream* out) {
    *out << group.Name;
}

}  // namespace Content

TEST(QuietTakes, EveryStrikeIsHeardWhereTheTruthSaysItIs) {
    // Sparse short notes, dry: each strike stands out from the quiet just before it, in both parts around the break and
    // at every rate.
    for (const int rate : {22050, 44100, 48000}) {
        const QuietTake take{.Seed = 4, .Held = {0.2, 0.3}, .Apart = {1, 1.5}, .NoiseBreak = true, .SampleRate = rate};
        const QuietRecording recording = RecordQuietTake(take);
        const Sound sound = SoundOf(recording);
        ASSERT_GE(recording.NoteTimes.size(), 20u);
        for (const double note : recording.NoteTimes) {
            EXPECT_GT(LevelBetween(sound, rate, note, note + 0.03), 10 * LevelBetween(sound, rate, note - 0.03, note))
                << "the note at " << note << " s at " << rate << " Hz";
        }
        EXPECT_LT(LevelBetween(sound, rate, 0, 0.95), 1e-4) << "the music begins with its first note";
    }
}

TEST(QuietTakes, ASoftNoteFollowsALoudOneByFiftyToAHundredMilliseconds) {
    const QuietRecording recording =
        RecordQuietTake({.Held = {1, 2}, .Apart = {1, 2}, .Notes = Texture::SoftAfterLoud, .Space = Room::Hall});
    const std::vector<double>& notes = recording.NoteTimes;
    const Sound sound = SoundOf(recording);
    int soft = 0;
    for (size_t note = 1; note < notes.size(); ++note) {
        if (notes[note] - notes[note - 1] >= 0.2)
            continue;
        ++soft;
        EXPECT_THAT(notes[note] - notes[note - 1], testing::AllOf(testing::Ge(0.05), testing::Le(0.1)))
            << "the note at " << notes[note] << " s";
        // Struck at velocity 25 to 40: well under the loud note that it follows.
        EXPECT_LT(LevelBetween(sound, kSampleRate, notes[note], notes[note] + 0.03) -
                      LevelBetween(sound, kSampleRate, notes[note] - 0.03, notes[note]),
                  LevelBetween(sound, kSampleRate, notes[note - 1], notes[note - 1] + 0.03) / 2)
            << "the note at " << notes[note] << " s";
    }
    EXPECT_GE(soft, 4) << "now and then, not never";
    EXPECT_LE(soft, static_cast<int>(notes.size()) / 2 + 1) << "now and then, not always";
}

TEST(QuietTakes, TheFloorLiesAsFarUnderTheLoudestMomentsAsAskedAndAloneItIsAllThereIs) {
    const struct {
        Floor Noise;
        double Below;
        int Channels, Rate;
        Room Space;
    } floors[] = {
        {Floor::PinkHiss, 30, 2, 44100, Room::Hall},
        {Floor::WhiteHiss, 50, 1, 22050, Room::Small},
        {Floor::Hum60, 40, 2, 48000, Room::Dry},
        {Floor::Hum50, 20, 1, 44100, Room::Hall},
    };
    for (const auto& [noise, below, channels, rate, space] : floors) {
        const QuietTake take{.Program = 11,
                             .Held = {2.5, 4},
                             .Apart = {2, 3.5},
                             .PedalDown = true,
                             .Space = space,
                             .Noise = noise,
                             .NoiseBelow = below,
                             .NoiseBreak = true,
                             .FadesOut = true,
                             .Channels = channels,
                             .SampleRate = rate};
        const QuietRecording recording = RecordQuietTake(take);
        const Sound sound = SoundOf(recording);
        const double loudest = LoudestMoments(sound, rate);
        SCOPED_TRACE(testing::Message() << below << " dB under, " << channels << " channels at " << rate << " Hz");

        ASSERT_EQ(recording.FloorAlone.size(), 2u) << "the break and the tail";
        for (const auto& [from, until] : recording.FloorAlone) {
            EXPECT_NEAR(DecibelsUnder(LevelBetween(sound, rate, from, until), loudest), below, 1) << "from " << from;
            // Nothing rings on into it: no second of it is louder than the floor is throughout.
            for (double second = from; second + 1 <= until; ++second)
                EXPECT_NEAR(DecibelsUnder(LevelBetween(sound, rate, second, second + 1), loudest), below, 1.5)
                    << "at " << second << " s";
            EXPECT_TRUE(
                std::ranges::none_of(recording.NoteTimes, [&](double note) { return note >= from && note < until; }));
        }
        EXPECT_NEAR(recording.FloorAlone[0].second - recording.FloorAlone[0].first, 10, 1e-6);
        EXPECT_NEAR(recording.FloorAlone.back().second, static_cast<double>(sound.size()) / rate, 0.01)
            << "the recording ends with the floor alone";

        // The fade ends the piece early, on the notes that it had; what is struck in it stands clearly over the floor.
        QuietTake unfaded = take;
        unfaded.FadesOut = false;
        const std::vector<double> notes = RecordQuietTake(unfaded).NoteTimes;
        ASSERT_LT(recording.NoteTimes.size(), notes.size());
        EXPECT_TRUE(std::equal(recording.NoteTimes.begin(), recording.NoteTimes.end(), notes.begin()));
        const double last = recording.NoteTimes.back();
        if (below >= 30)
            EXPECT_LT(DecibelsUnder(LevelBetween(sound, rate, last, last + 0.3), loudest), below - 10) << "at " << last;
    }
}

TEST(QuietTakes, AnOnsetInTheFloorBeforeTheFirstNoteIsInTheFloorAloneAsOneInABreakIs) {
    // A second of the floor before the first note, a break after the third; an onset within 50 ms of the note after
    // either is that note's.
    const QuietRecording recording{.NoteTimes = {1, 1.5, 2, 5.5}, .FloorAlone = {{2.5, 5.5}}};
    EXPECT_EQ(OnsetsInFloorAlone(recording, {0.06, 0.97, 1, 1.5, 2, 3, 5.48, 5.5}, 0.05), 2);
}

TEST(QuietTakes, AreWrittenInTheirChannelsAndRateAndAreTheSameFromTheSameSeed) {
    const TempFolder folder;
    for (const auto& [channels, rate] : {std::pair(1, 22050), std::pair(2, 48000), std::pair(1, 44100)}) {
        const QuietTake take{.Seconds = 12, .Noise = Floor::PinkHiss, .Channels = channels, .SampleRate = rate};
        const QuietRecording recording = RecordQuietTake(take);
        WriteRecording(recording, folder / "take.wav");
        SndfileHandle written((folder / "take.wav").c_str());
        EXPECT_EQ(written.channels(), channels);
        EXPECT_EQ(written.samplerate(), rate);
        EXPECT_EQ(static_cast<size_t>(written.frames()) * channels, recording.Samples.size());
        EXPECT_NEAR(static_cast<double>(written.frames()) / rate, recording.FloorAlone.back().second, 0.01);
        EXPECT_EQ(RecordQuietTake(take).Samples, recording.Samples);
        QuietTake another = take;
        another.Seed = 2;
        EXPECT_NE(RecordQuietTake(another).NoteTimes, recording.NoteTimes);
    }
}

TEST(QuietTakes, ABowedNoteHeldWithVibratoIsHeardOnce) {
    // A violin's sparse notes, dry over a faint hum: its vibrato sweeps each partial across the body's resonances, so
    // that the bands swell in turn as long as it is held, while between the notes there is only the hum.
    const TempFolder folder;
    for (const unsigned seed : {5u, 6u}) {
        const QuietTake take{.Seed = seed,
                             .Program = 40,
                             .Held = {1, 2},
                             .Apart = {2, 3.5},
                             .Vibrato = 80,
                             .Noise = Floor::Hum50,
                             .NoiseBelow = 50,
                             .Channels = 1};
        const auto [recording, onsets] = Played(take, folder / "take.wav");
        const QuietVerdict verdict = Judge(take, recording, onsets);
        EXPECT_GE(verdict.Agreed.F, 0.9) << "seed " << seed;
        EXPECT_LE(verdict.Agreed.Extra, 0.1) << "seed " << seed;
    }
}

TEST(QuietTakes, AViolinsCrestsInAHallMakeNoHeldNotesDense) {
    // A violin's notes held 1 to 2 s and 1.5 to 3 s apart in a hall, over pink hiss 40 dB under: now and then its
    // vibrato's crests top the song's median flux three times over, as a soft note's attack does, two or three in a
    // note. Counted among the strong attacks, they made the seconds around them look dense, and there the crests
    // themselves were heard.
    const auto group = GroupNamed("violin with vibrato in a hall, pink hiss 40 dB under");
    ASSERT_TRUE(group);
    const TempFolder folder;
    for (const unsigned seed : {1449u, 1606u, 1616u, 1651u, 1690u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        QuietTake take = group->Take;
        take.Seed = seed;
        const auto [recording, onsets] = Played(take, folder / "take.wav");
        for (const double onset : onsets) {
            EXPECT_TRUE(
                std::ranges::any_of(recording.NoteTimes, [&](double note) { return std::abs(onset - note) <= 0.05; }))
                << "an onset at " << onset << " s";
        }
        EXPECT_TRUE(Judge(take, recording, onsets).Holds);
    }
}

TEST(QuietTakes, FastNotesWithNoPulseHaveNoOnsetsBetweenThem) {
    // Notes struck 0.25 to 0.4 s apart at no steady beat: between them a released key bumps and a bell's partials beat,
    // far softer than the strikes and lifting no band much above what it held just before.
    const TempFolder folder;
    for (const std::string name : {"electric piano short notes, dry at -30 dB, white hiss 50 dB under",
                                   "tubular bells staccato fast in a small room into a limiter"}) {
        const auto group = GroupNamed(name);
        ASSERT_TRUE(group) << name;
        for (const unsigned seed : {7u, 8u}) {
            const QuietVerdict verdict = Heard(*group, seed, folder / "take.wav");
            EXPECT_GE(verdict.Agreed.F, 0.9) << name << ", seed " << seed;
            EXPECT_LE(verdict.Agreed.Extra, 0.1) << name << ", seed " << seed;
        }
    }
}

TEST(QuietTakes, FastChordsOverLoudHissHaveNoOnsetInTheHissBeforeThem) {
    // Chords struck ten a second over white hiss 20 dB under, after a second of the hiss alone: now and then its
    // flicker stands above the flicker around it as far as a note's attack stands above the crests around it, but it
    // lifts no band beyond what that band's own hiss reaches.
    const auto group = GroupNamed("steel guitar chords fast in a small room into a limiter, white hiss 20 dB under");
    ASSERT_TRUE(group);
    const TempFolder folder;
    for (const unsigned seed : {1013u, 1019u, 1023u}) {
        QuietTake take = group->Take;
        take.Seed = seed;
        const auto [recording, onsets] = Played(take, folder / "take.wav");
        ASSERT_FALSE(recording.NoteTimes.empty());
        EXPECT_GT(recording.NoteTimes.front(), 0.5) << "seed " << seed;
        EXPECT_THAT(onsets, testing::Each(testing::Gt(recording.NoteTimes.front() - 0.05))) << "seed " << seed;
    }
}

TEST(QuietTakes, TheHissAloneBeforeAndAfterHeldNotesInAHallHasNoOnset) {
    // Loud pink hiss before the first note, and alone again once the last has died away. Where it sounds alone, every
    // band flickers, and now and then many at once, standing out from the flicker around it as a note struck anew does
    // and topping the song's median flux three times over, where the held notes kept most bands steady: a few such
    // moments before the music begins, or a run of them after it, are strong attacks of a kind. But they lift no band
    // beyond the most that the band's own hiss reaches, or none by 1.3 dB, where the notes' attacks lift some far
    // beyond it.
    const TempFolder folder;
    for (const auto& [name, seed] :
         {std::pair{"organ chords held in a hall, pink hiss 30 dB under", 1172u},
          {"organ, a soft note after a loud one in a hall into a limiter, pink hiss 20 dB under", 1613u},
          {"vibraphone with its motor, soft notes alone in a hall fading into pink hiss 20 dB under", 1613u}}) {
        SCOPED_TRACE(testing::Message() << name << ", seed " << seed);
        const auto group = GroupNamed(name);
        ASSERT_TRUE(group);
        const QuietVerdict verdict = Heard(*group, seed, folder / "take.wav");
        EXPECT_EQ(verdict.InFloorAlone, 0);
        EXPECT_GE(verdict.Agreed.F, TargetFor(group->Take).LeastF);
    }
}

TEST(QuietTakes, AnOrgansHeldNotesOverAHumAreHeardOnceEach) {
    // An organ's pipe still speaks into its partials a moment after its attack and never fades, so they keep what they
    // gain then for as long as a soft note struck in the loud one's wake would.
    const auto group =
        GroupNamed("organ held in a small room over a 50 Hz hum 30 dB under, 10 s of it alone, at 48 kHz");
    ASSERT_TRUE(group);
    const TempFolder folder;
    for (const unsigned seed : {56u, 66u, 71u}) {
        const QuietVerdict verdict = Heard(*group, seed, folder / "take.wav");
        EXPECT_GE(verdict.Agreed.F, 0.9) << "seed " << seed;
        EXPECT_EQ(verdict.Agreed.Extra, 0) << "seed " << seed;
    }
}

TEST(QuietTakes, ASoftNoteJustAfterALoudOneInAHallIsHeardThoughItsPartialsBeat) {
    // A piano's soft low note 50 to 100 ms after a loud one, in a hall over pink hiss: its strings beat against one
    // another, and with the pedal down the partials that the others ring in crest now and then above where it was
    // struck, though they mostly stay under it. An electric piano's beating partials empty its bands for a moment at
    // each trough, down to less than the loud note's echo had left in them. A steel guitar's pick knocks the low bands
    // beneath its string as loud as its partials for a moment, though the thump dies with the burst and the soft note
    // rings on in them.
    const TempFolder folder;
    for (const auto& [name, seed] :
         {std::pair{"piano solo in a hall, pink hiss 30 dB under", 37u},
          {"piano solo with the pedal down in a hall, pink hiss 30 dB under", 34u},
          {"piano solo with the pedal down in a hall, pink hiss 30 dB under", 37u},
          {"electric piano solo with the pedal down in a hall, pink hiss 30 dB under", 47u},
          {"steel guitar, a soft note after a loud one in a hall fading over a 60 Hz hum 40 dB under", 33u},
          {"steel guitar, a soft note after a loud one in a hall fading over a 60 Hz hum 40 dB under", 126u}}) {
        SCOPED_TRACE(testing::Message() << name << ", seed " << seed);
        const auto group = GroupNamed(name);
        ASSERT_TRUE(group);
        QuietTake take = group->Take;
        take.Seed = seed;
        const auto [recording, onsets] = Played(take, folder / "take.wav");
        const std::vector<double>& notes = recording.NoteTimes;
        int soft = 0;
        for (size_t note = 1; note < notes.size(); ++note) {
            if (notes[note] - notes[note - 1] >= 0.2)
                continue;
            ++soft;
            EXPECT_TRUE(
                std::ranges::any_of(onsets, [&](double onset) { return std::abs(onset - notes[note]) <= 0.05; }))
                << "the soft note at " << notes[note] << " s";
        }
        EXPECT_GE(soft, 2);
        EXPECT_LE(Judge(take, recording, onsets).Agreed.Extra, 0.1);
    }
}

/// Each group played from every seed, the tuning ones and those kept aside, must meet its target.
class QuietGroupTest : public testing::TestWithParam<QuietGroup> {};

TEST_P(QuietGroupTest, TheOnsetDetectorMeetsItsTarget) {
    const TempFolder folder;
    std::vector<unsigned> seeds(std::begin(kTuningSeeds), std::end(kTuningSeeds));
    seeds.insert(seeds.end(), std::begin(kUnseenSeeds), std::end(kUnseenSeeds));
    std::ostringstream misses;
    for (const unsigned seed : seeds) {
        QuietTake take = GetParam().Take;
        take.Seed = seed;
        const QuietRecording recording = RecordQuietTake(take);
        WriteRecording(recording, folder / "take.wav");
        const auto clip = Engine::AudioClip::FromFile(folder / "take.wav");
        ASSERT_TRUE(clip);
        const QuietVerdict verdict = Judge(take, recording, Engine::DetectOnsets(*clip));
        const QuietTarget target = TargetFor(take);
        if (!verdict.Holds) {
            misses << std::setprecision(3) << "\n  seed " << seed << ": " << verdict.Found << " onsets for "
                   << verdict.Notes << " notes (at most " << target.MostPerNote << " each), F " << verdict.Agreed.F
                   << " (at least " << target.LeastF << "), extra " << verdict.Agreed.Extra << " (at most "
                   << target.MostExtra << "), " << verdict.InFloorAlone << " in the floor alone";
        }
    }
    EXPECT_TRUE(misses.str().empty()) << GetParam().Name << misses.str();
}

INSTANTIATE_TEST_SUITE_P(, QuietGroupTest, testing::ValuesIn(QuietGroups()),
                         [](const testing::TestParamInfo<QuietGroup>& group) {
                             std::string name;
                             bool capital = true;
                             for (const char letter : group.param.Name) {
                                 if (std::isalnum(static_cast<unsigned char>(letter)))
                                     name += capital ? static_cast<char>(std::toupper(letter)) : letter;
                                 capital = !std::isalnum(static_cast<unsigned char>(letter));
                             }
                             return name;
                         });
