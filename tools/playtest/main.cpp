/*
 * Reads commands from standard input and prints one JSON answer a line until the input ends. The
 * exit code sums up the run, counting failed commands as well as faults logged up to the end of
 * the game's shutdown.
 */
#include "Engine/Core/Strings.h"
#include "playtest/Session.h"

#include <iostream>

int main(int argc, char** argv) try {
    const std::optional<Playtest::Options> options = Playtest::Options::Parse({argv + 1, argv + argc});
    if (!options)
        return EXIT_SUCCESS;

    bool clean = false;
    {
        Playtest::Session session(*options);
        for (std::string line; std::getline(std::cin, line);) {
            // The flush matters to a program at the other end of a pipe, which waits for each
            // answer before it sends the next command.
            if (!Engine::Trim(line).empty())
                std::cout << session.Execute(line).Dump() << std::endl;
        }
        // Asked while the session still exists; the end of this block shuts the game down, and the
        // fault count is read again after that.
        clean = session.IsClean();
    }

    // Quitting can fault too.
    if (const int faults = Engine::Log::FaultCount(); faults > 0)
        throw Engine::Failure("{} faults; see {}", faults, (options->App.DataFolder / "log.txt").string());
    return clean ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "playtest: {}\n", failure.what());
    return EXIT_FAILURE;
}
