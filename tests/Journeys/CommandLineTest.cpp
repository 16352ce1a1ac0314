/*
 * Starts the real program with arguments or surroundings that it cannot work with, and expects a
 * failing exit status and a single line that names the reason.
 */
#include "Engine/Core/Files.h"
#include "Support/Process.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

TEST(CommandLine, WhatCannotStartSaysWhyInOneLine) {
    const TempFolder folder;
    const std::string game = Engine::Files::ProgramFolder() / "longlocks";
    const std::string withoutPackage = folder / "stray-copy";
    // Only the program is copied, so this one finds no content beside it.
    std::filesystem::copy_file(game, withoutPackage);

    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{game, "--fly"}, "--fly"},
        {{game, "--size", "wide"}, "WIDTHxHEIGHT"},
        {{game, "--config", "Nonsense=1"}, "Nonsense"},
        {{withoutPackage}, "content is missing"},
        {{game}, "no display"},
    };
    for (const auto& [command, reason] : cases) {
        // The last case has nothing wrong in its arguments and fails through this environment
        // alone.
        const Process::Result result = Process::Run(command, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
                                                              "XDG_RUNTIME_DIR=" + folder.Path().string(),
                                                              "XDG_DATA_HOME=" + folder.Path().string()});
        EXPECT_EQ(result.Status, EXIT_FAILURE) << reason;
        EXPECT_THAT(result.Output, HasSubstr(reason));
        // Exactly one line break: neither silence nor a longer report will do.
        EXPECT_EQ(std::ranges::count(result.Output, '\n'), 1) << result.Output;
    }
}
