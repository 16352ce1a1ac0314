/*
 * Holds finished songs against the scores they come from: a score is read from the content folder,
 * and its name leads to the audio clip and the note track in the package. Loudness, length and
 * pickup times are measured on those, and onsets detected in the audio are compared with the note
 * times of the score. Two songs are also degraded into recordings, and a ballad is recorded with
 * several instruments, both passing through a temporary file. The last test feeds faulty score
 * lines to the reader and the track layout and checks the complaint.
 */
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDecoder.h"
#include "Engine/Audio/Onsets.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Package.h"
#include "Support/TempFolder.h"
#include "Track/NoteReader.h"
#include "content/Music/Arranger.h"
#include "content/Music/Ballad.h"
#include "content/Music/Sound.h"
#include "content/Tracks/TrackLayout.h"

#include <gmock/gmock.h>

#include <map>
#include <random>

using namespace Content;

namespace {

const std::filesystem::path kContent = CONTENT_FOLDER;
const std::filesystem::path kBallad = BALLAD_FILE;

// Reads afresh on each call, in whatever order the folder lists its files. The count guards the
// loops built on this: with an empty folder they would check nothing and pass.
std::vector<Score> Songs() {
    std::vector<Score> songs;
    for (const auto& entry : std::filesystem::directory_iterator(kContent / "songs")) {
        if (entry.path().extension() == ".score")
            songs.push_back(ReadScore(entry.path(), kContent / kBandFile));
    }
    EXPECT_GE(songs.size(), 12u);
    return songs;
}

std::shared_ptr<Engine::AudioClip> AudioOf(const Score& song) {
    return Engine::AudioClip::Load("Sounds/Songs/" + SongName(song.Source.File));
}

// A track missing from the package is read as empty text, so no error is raised here.
std::vector<NoteData> TrackOf(const Score& song) {
    return NoteReader::Read(Engine::Package::Read("Notes/" + SongName(song.Source.File)).value_or(""));
}

double FMeasure(const std::vector<double>& truth, const std::vector<double>& found, double tolerance) {
    return Compare(truth, found, tolerance).F;
}

/// The song as a player's own recording of it might be: in a hall, through a modest microphone, with hiss, and either
/// quiet or pressed as loud as records are by a limiter.
std::filesystem::path Recorded(const Score& song, float decibels, const std::filesystem::path& file) {
    const auto clip = AudioOf(song);
    Sound sound(clip->Samples());
    // Read runs first and fills the buffer; the resize then cuts it to the samples really decoded,
    // so that no silent tail gets reverberated and hissed on.
    sound.resize(clip->OpenDecoder()->Read(sound));

    // The order matters: the hiss comes after the filters, so they don't dull it, but before the
    // gain, which moves it along with the music. At -30 dB a hiss of -56 dB sinks to -86, at 8 dB
    // it rises to -48. The limiter comes last, as a gain of 8 dB multiplies the samples by about
    // 2.5 and would push peaks past full scale.
    AddTo(sound, Reverberate(sound), 0.5f);
    HighPass(sound, 90);
    LowPass(sound, 7000);
    // A fixed seed gives the same hiss on every run, so a score near the threshold doesn't pass
    // one time and fail the next.
    std::minstd_rand noise(1);
    std::normal_distribution<float> hiss(0, Decibels(-56));
    for (glm::vec2& sample : sound)
        sample += glm::vec2(hiss(noise), hiss(noise));
    Amplify(sound, glm::vec2(Decibels(decibels)));
    Limit(sound, 0.99f);
    WriteSound(sound, file);
    return file;
}

}  // namespace

TEST(Songs, AllAreEquallyLoudAndNoneClips) {
    for (const Score& song : Songs()) {
        SCOPED_TRACE(song.Card.Title);
        const auto clip = AudioOf(song);
        // Asserted rather than expected, since the lines below dereference the clip.
        ASSERT_TRUE(clip);
        EXPECT_THAT(clip->Length(), testing::AllOf(testing::Ge(60), testing::Le(90)));
        Sound sound(clip->Samples());
        clip->OpenDecoder()->Read(sound);
        EXPECT_NEAR(MeasureLoudness(sound), -16, 0.7);
        // Strictly below 1, so even a sample that just touches full scale counts as clipped.
        EXPECT_TRUE(std::ranges::all_of(sound, [](glm::vec2 s) { return std::abs(s.x) < 1 && std::abs(s.y) < 1; }));
    }
}

TEST(Songs, TheOnsetDetectorFindsTheirNotes) {
    for (const Score& song : Songs())
        EXPECT_GE(FMeasure(NoteTimes(song, 0.05), Engine::DetectOnsets(*AudioOf(song)), 0.05), 0.85) << song.Card.Title;
}

TEST(Songs, TheOnsetDetectorFindsTheirNotesInARecordingQuietOrLoud) {
    const TempFolder folder;
    int heard = 0;
    for (const Score& song : Songs()) {
        // The two whose recordings fare worst; the others have more to spare.
        if (song.Card.Title != "Comet Tail" && song.Card.Title != "Snowglobe Parade")
            continue;
        ++heard;
        for (const float decibels : {-30.0f, 8.0f}) {
            // Both gains and both songs reuse one file name, so a recording has to be loaded and
            // judged before the next one overwrites it.
            const auto recording = Engine::AudioClip::FromFile(Recorded(song, decibels, folder / "recording.wav"));
            EXPECT_GE(FMeasure(NoteTimes(song, 0.05), Engine::DetectOnsets(*recording), 0.05), 0.85)
                << song.Card.Title << " at " << decibels << " dB";
        }
    }
    // If one of the titles changed, the loop would skip that song silently; this count makes the
    // test fail instead.
    EXPECT_EQ(heard, 2);
}

TEST(Songs, TheBalladStrikesFourNotesAtOnceEverySecondOrSo) {
    const Score ballad = ReadScore(kBallad, kContent / kBandFile);
    // Keyed by the exact start time: voices must start at the very same value to count as one
    // strike, and a note a hair late would show up as a strike of its own. The map's order makes
    // neighbours in it neighbours in time.
    std::map<double, int> strikes;  // notes struck at each moment
    for (const Voice& voice : ballad.Voices) {
        for (const Note& note : Arrange(ballad, voice))
            ++strikes[note.Start];
    }
    EXPECT_THAT(ballad.Seconds(ballad.Bars.size()), testing::AllOf(testing::Ge(35), testing::Le(45)));
    EXPECT_GE(strikes.begin()->first, 0.5) << "the first chord comes after a breath, not with the start of the clip";
    for (auto strike = strikes.begin(); strike != strikes.end(); ++strike) {
        EXPECT_EQ(strike->second, 4) << "at " << strike->first;
        if (const auto next = std::next(strike); next != strikes.end())
            EXPECT_THAT(next->first - strike->first, testing::AllOf(testing::Ge(0.9), testing::Le(1.7)))
                << "at " << strike->first;
    }
}

// The two limits catch different errors. By the usual F measure, 30 chords all found along with 4
// false onsets still give 60 / 64, or 0.94, which passes 0.9; but 4 of 34 onsets are extra, 0.12,
// which is over 0.1. A chord heard twice as it rings is thus not hidden by a good F.
TEST(Songs, TheOnsetDetectorFindsEachChordOfABalladOnceHoweverItRings) {
    const struct {
        std::string Name;
        Take Played;
        double LeastF;
        double MostExtra;  // of the onsets found
    } takes[] = {
        {"dry", {}, 0.9, 0.1},
        {"in a room", {.InARoom = true}, 0.9, 0.1},
        {"with the pedal down", {.PedalDown = true}, 0.9, 0.1},
        {"with the pedal down in a room", {.PedalDown = true, .InARoom = true}, 0.9, 0.1},
        {"at -30 dB in a room", {.InARoom = true, .Gain = -30}, 0.9, 0.1},
        {"into a limiter in a room", {.InARoom = true, .Gain = 10}, 0.9, 0.1},
    };
    const TempFolder folder;
    for (const auto& [instrument, program] : kRingingInstruments) {
        // Taken by value, because the instrument's program is written into the take while the
        // table stays const.
        for (auto [name, played, leastF, mostExtra] : takes) {
            played.Preset.Program = program;
            const Ballad ballad = RecordBallad(played, kBallad, kContent / kBandFile);
            WriteSound(ballad.Audio, folder / "ballad.wav");
            const Agreement agreement = Compare(
                ballad.ChordTimes, Engine::DetectOnsets(*Engine::AudioClip::FromFile(folder / "ballad.wav")), 0.05);
            EXPECT_GE(agreement.F, leastF) << instrument << " " << name;
            EXPECT_LE(agreement.Extra, mostExtra) << instrument << " " << name;
        }
    }
}

TEST(Songs, EveryPickupFallsOnANote) {
    for (const Score& song : Songs()) {
        const std::vector<double> notes = NoteTimes(song, 0);
        for (const NoteData& row : TrackOf(song)) {
            // Note times are in seconds and row times in milliseconds: a note at 12.5 s accepts a
            // row from 12490 to 12510. Rows whose Line lacks 1101 pass without a look at the
            // notes.
            const auto isNear = [&](double note) { return std::abs(note * 1000 - row.StartTime) <= 10; };
            EXPECT_TRUE(row.Line.find("1101") == std::string::npos || std::ranges::any_of(notes, isNear))
                << song.Card.Title << " at " << row.StartTime;
        }
    }
}

TEST(Songs, TogetherTheyUseEveryItem) {
    // The five item columns of all the songs run together in one text, so a code counts wherever
    // it is used, and no single song has to have them all.
    std::string cells;
    for (const Score& song : Songs()) {
        for (const NoteData& row : TrackOf(song))
            cells += row.Line + row.movable + row.Stair + row.door + row.decorate;
    }
    for (const int code : {1101, 1201, 1202, 1203, 1204, 1205, 1206, 1210, 1301, 1302, 1303, 1401, 1402, 1501,
                           1502, 1503, 1504, 1505, 1601, 1701, 1800, 1801, 1802, 1803, 1805, 1901, 1902, 1903,
                           1904, 1905, 1906, 1907, 1908, 1909, 1910, 1921, 2001, 2002, 2003, 2101})
        EXPECT_NE(cells.find(std::to_string(code)), std::string::npos) << code;
}

TEST(Scores, AMistakeIsBlamedOnItsLine) {
    // A score line with one mistake, and a part of the message it must bring about.
    const std::pair<std::string, std::string> cases[] = {
        {"| I | 1 2 3 4 5", "divides the bar into 5"},
        {"| H | 1", "unknown chord numeral"},
        {"| I | 1 2 8 4", "unexpected '8'"},
        {"section next mf lead=nothing", "unknown pattern"},
        {"| I | 1234 | f", "no lane"},
        {"| I | 11223344 | ae", "faster than a player can"},
        {"| I | 1234 | c | 2 hole c", "leads into the hole"},
        {"| I | 1234 | | 2 hole bd", "two lanes side by side"},
        {"| I | 1234 | | 5 saw a", "no beat 5"},
        {"| I | 1234 | | 1 swing 8; 3 hole a", "too close to the swing"},
        {"| I | 1234 | | 1 surf; 2 surf", "one surf road"},
        {"| I | 1234 | | 1 surf; 2 swing 8", "before the surf road"},
        {"| I | 1234 | | 1 stairs abc ^1 v2", "below the road"},
        {"| I | 1234 | d | 1 stairs ab ^1", "leaves the stairs"},
        {"| I | 1234 | | 1 fan a 2 4 cd", "its sky road has too"},
        {"| I | 1234 | | 1 gates /0 +1", "1 or more"},
        {"| I | 1234 | | 1 wing c 5009", "no template Item/Wing5009"},
        {"| I | 1234 | | 1 platform bcd 4; 2 platform bcd 4", "one platform"},
    };
    const TempFolder folder;
    for (const auto& [line, complaint] : cases) {
        std::string text = "voice lead piano C4\nsection verse mf lead=melody\n| I\n" + line + "\n";
        for (int bar = 0; bar < 20; ++bar)
            text += "| I\n";
        const auto file = folder.Write("bad.score", text + "| I | 1 | | 1 finish\n");
        // Reading and layout are run together, so a case needn't say which of the two complains.
        // An exception of a type other than Engine::Failure doesn't match.
        EXPECT_THAT([&] { LayOutTrack(ReadScore(file, kContent / kBandFile)); },
                    testing::ThrowsMessage<Engine::Failure>(
                        testing::AllOf(testing::HasSubstr("bad.score:4: "), testing::HasSubstr(complaint))))
            << line;
    }
}
