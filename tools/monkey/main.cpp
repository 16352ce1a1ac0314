// Lets a monkey loose on the game and prints what it played as one JSON object, or what it broke.
//   monkey [--seed N] [--minutes M] [--size WxH] [--data-dir DIR]
// The minutes are of game time. Built with the sanitizers, it plays the sanitized game.

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Support/TempFolder.h"
#include "monkey/Monkey.h"

#include <cstdio>

int main(int argc, char** argv) try {
    Monkey::Setup setup{.Driver = Engine::Files::ProgramFolder() / "playtest"};
    std::optional<TempFolder> ownFolder;
    for (int at = 1; at + 1 < argc; at += 2) {
        const std::string option = argv[at];
        if (option == "--seed")
            setup.Seed = static_cast<unsigned>(std::stoul(argv[at + 1]));
        else if (option == "--minutes")
            setup.GameSeconds = std::stod(argv[at + 1]) * 60;
        else if (option == "--size")
            setup.Size = argv[at + 1];
        else if (option == "--data-dir")
            setup.DataFolder = argv[at + 1];
        else
            throw Engine::Failure("there is no option '{}'", option);
    }
    if (setup.DataFolder.empty())
        setup.DataFolder = ownFolder.emplace() / "data";
    // A sanitizer's report ends the game with a status of its own, and lands in the data folder.
    setup.Environment = {"ASAN_OPTIONS=exitcode=99:log_path=" + (setup.DataFolder / "sanitizer").string(),
                         "UBSAN_OPTIONS=exitcode=99:print_stacktrace=1:log_path=" +
                             (setup.DataFolder / "sanitizer").string(),
                         "SDL_AUDIODRIVER=dummy"};

    Monkey monkey(setup);
    const std::optional<Monkey::Finding> finding = monkey.Play();
    Engine::Json totals = monkey.Totals();
    if (finding) {
        totals.Set("finding", finding->What).Set("windows", finding->Windows);
        Engine::Json steps = Engine::Json::Array{};
        for (const std::string& step : finding->LastSteps)
            steps.Add(step);
        totals.Set("last_steps", steps).Set("data_dir", setup.DataFolder.string());
    }
    fmt::print("{}\n", totals.Dump());
    return finding ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "monkey: {}\n", failure.what());
    return EXIT_FAILURE;
}
