// Scores become sound: songs as Ogg, effects as WAV, which starts without delay.

#include "content/ContentBuild.h"
#include "content/Music/Studio.h"

namespace Content {
namespace {

void PlanMusic(Build& build) {
    const Path band = build.ContentFolder() / kBandFile;
    const auto plan = [&](const Path& source, const std::string& name) {
        build.Make(name, {source, band}, [=](Output& output) {
            const Sound sound = Record(ReadScore(source, band));
            WriteSound(sound, output.File(name));
        });
    };
    for (const Path& source : build.Sources("songs", ".score"))
        plan(source, "Sounds/Songs/" + SongName(source) + ".ogg");
    for (const Path& source : build.Sources("sounds", ".score"))
        plan(source, "Sounds/SoundFX/" + source.stem().string() + ".wav");
}

const Step kStep{"Music", Stage::Make, PlanMusic};

}  // namespace
}  // namespace Content
