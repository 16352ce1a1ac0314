// Records the ringing ballad on each ringing instrument, with the pedal down in a room, the hardest take, and prints
// how well the onset detector finds its chords as one JSON object. The bench runs it, so that the synthesizer's
// libraries stay out of the processes whose memory the bench measures.
//   ballads FOLDER    scratch files go there

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/Onsets.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "content/Music/Ballad.h"

#include <algorithm>

using Engine::Json;

int main(int argc, char** argv) try {
    constexpr double kTolerance = 0.05;  // seconds
    if (argc != 2)
        throw Engine::Failure("usage: ballads FOLDER");
    const std::filesystem::path folder = argv[1], scores = Engine::Files::ProgramFolder() / "ballad";
    std::filesystem::create_directories(folder);
    Json::Object figures;
    double worst = 1;
    for (const auto& [instrument, program] : Content::kRingingInstruments) {
        const Content::Ballad ballad = Content::RecordBallad({.Preset = {program}, .PedalDown = true, .InARoom = true},
                                                             scores / "ballad.score", scores / "band.txt");
        Content::WriteSound(ballad.Audio, folder / "ballad.wav");
        const auto clip = Engine::AudioClip::FromFile(folder / "ballad.wav");
        const double f = Content::Compare(ballad.ChordTimes, Engine::DetectOnsets(*clip), kTolerance).F;
        figures.emplace_back(instrument, f);
        worst = std::min(worst, f);
    }
    figures.emplace_back("worst", worst);
    fmt::print("{}\n", Json(std::move(figures)).Dump());
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "ballads: {}\n", failure.what());
    return EXIT_FAILURE;
}
