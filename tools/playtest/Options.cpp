/*
 * Turns the driver's arguments into an Options with CLI11, which writes each flag straight into
 * the field bound to it. A request for help gives back nothing, while a mistaken argument leaves
 * as CLI11's own exception for the caller to report.
 */
#include "playtest/Session.h"

#include <CLI/CLI.hpp>

namespace Playtest {

std::optional<Options> Options::Parse(std::vector<std::string> arguments) {
    Options options;
    // Kept as text until the parse has succeeded, so that the default and a size from the command
    // line reach SetSize by the same path.
    std::string size = "540x960";

    CLI::App line("Plays Longlocks on a virtual clock, one command a line. See docs/playtest.md.", "playtest");
    line.add_option("--data-dir", options.App.DataFolder, "The game's data folder")->type_name("DIR")->required();
    line.add_option("--seed", options.Seed, "The random seed")->capture_default_str();
    line.add_option("--size", size, "The screen's size")->type_name("WxH")->capture_default_str();
    line.add_option("--fps", options.Fps, "Frames a second")->check(CLI::Range(1, 1000))->capture_default_str();
    line.add_option("--config", options.App.Config, "Overrides a deployment setting")->type_name("KEY=VALUE");
    line.add_option("--set", options.Stored, "Stores a setting before the launch")->type_name("KEY=JSON");
    line.add_option("--notes", options.Notes, "The notes of every packaged song")->check(CLI::ExistingFile);
    line.add_flag("--dev-keys", options.App.DeveloperKeys, "Turns the developer keys on");
    line.add_flag("--verbose", options.App.Verbose, "Shows the log on standard error");
    // CLI11 reports --help by throwing too. Only that case is caught here, and exit prints the
    // help text.
    try {
        std::ranges::reverse(arguments);  // the order in which CLI11 takes a list
        line.parse(arguments);
    } catch (const CLI::Success& help) {
        line.exit(help);
        return std::nullopt;
    }
    options.App.SetSize(size);
    return options;
}

}  // namespace Playtest
