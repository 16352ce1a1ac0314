// Has the bot play the busiest song on the software renderer, and prints the figures as one JSON object.
// `bench TRIAL [KEY=JSON]...` runs one trial alone, with those entries in the settings store.

#include "bench/Trial.h"

#include <unistd.h>

using Engine::Json;

namespace {

// The process id in the folder's name keeps two benches that run at once out of each other's data.
Json RunHere(std::string_view trial, std::vector<std::string> stored) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("longlocks-bench-{}", getpid());
    const Json figures = RunTrial(trial, folder, std::move(stored));
    std::filesystem::remove_all(folder);
    return figures;
}

// The path leads to this very binary, which starts again with the trial's name as its first
// argument and so ends up in RunHere. The id is written out because "self" would mean whichever
// process opens the path.
Json RunApart(std::string_view trial) {
    return RunProgram(fmt::format("/proc/{}/exe {}", getpid(), trial));
}

double Rounded(double figure) {
    return std::round(figure * 1000) / 1000;
}

Json RunAll() {
    // Taken right before the trial starts, as "ready" is a moment on the same clock in another
    // process. The difference covers the start of that process too, and anything put between these
    // lines would count as launch time.
    const double started = SystemSeconds();
    const double launch = RunApart("launch")["ready"].AsDouble() - started;
    const Json frames = RunApart("frames");
    // The divisor of long_song_ratio: 0.2 here and 0.5 for the long track would give 2.5.
    const double shortTrack = RunApart("short-track")["logic"].AsDouble();
    const Json onsets = RunApart("onsets");
    // Braces evaluate their entries in order, so the trials started in here follow one another.
    return Json::Object{
        {"frame_ms_p99", Rounded(frames["p99"].AsDouble())},
        {"plain_frame_ms_median", Rounded(RunApart("plain")["median"].AsDouble())},
        {"logic_ms_median", Rounded(frames["logic"].AsDouble())},
        {"launch_s", Rounded(launch)},
        {"song_load_s", Rounded(RunApart("song-load")["seconds"].AsDouble())},
        {"peak_rss_mb", Rounded(frames["memory"].AsDouble())},
        {"long_song_ratio", Rounded(RunApart("long-track")["logic"].AsDouble() / shortTrack)},
        {"onsets_4min_s", Rounded(onsets["seconds"].AsDouble())},
        {"onsets_ringing_f", Rounded(onsets["ringing_ballad_f"]["worst"].AsDouble())},
        {"onsets_quiet_f", Rounded(onsets["quiet"]["worst_f"].AsDouble())},
        {"onsets_quiet_aubio_f", Rounded(onsets["quiet"]["aubio_worst_f"].AsDouble())},
        {"onsets_quiet_behind", onsets["quiet"]["behind"].AsInt()},
        {"onsets_quiet_holding", onsets["quiet"]["holding"].AsInt()},
        {"onsets_quiet_unseen_f", Rounded(onsets["quiet_unseen"]["worst_f"].AsDouble())},
        {"onsets_quiet_unseen_aubio_f", Rounded(onsets["quiet_unseen"]["aubio_worst_f"].AsDouble())},
        {"onsets_quiet_unseen_behind", onsets["quiet_unseen"]["behind"].AsInt()},
        {"onsets_quiet_unseen_holding", onsets["quiet_unseen"]["holding"].AsInt()},
    };
}

}  // namespace

int main(int argc, char** argv) try {
    // Set before any trial starts, since the GL library reads it from the environment, and
    // RunApart's processes inherit it.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    fmt::print("{}\n", (argc > 1 ? RunHere(argv[1], {argv + 2, argv + argc}) : RunAll()).Dump());
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "bench: {}\n", failure.what());
    return EXIT_FAILURE;
}
