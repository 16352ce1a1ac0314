/*
 * Turns the command line into the app's options, seeds the random numbers, loads the Start scene
 * and hands control to the app until its run returns. The whole of main is one try, so a standard
 * exception that gets out of it ends as one line on stderr and a failing exit code.
 */
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Host/App.h"
#include "Engine/Host/Device.h"
#include "Engine/Scene/Scene.h"

#include <CLI/CLI.hpp>

#include <random>

int main(int argc, char** argv) try {
    Engine::AppOptions options{.Title = "Longlocks", .Headless = false};
    std::string size = "540x960";

    CLI::App commandLine("Longlocks: run to the music, and let your hair grow.", "longlocks");
    commandLine.set_version_flag("--version", "Longlocks " + Engine::Device::AppVersion());
    commandLine.add_option("--data-dir", options.DataFolder, "Where progress and the log are kept")->type_name("DIR");
    commandLine.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
    commandLine.add_option("--config", options.Config, "Overrides a deployment setting")->type_name("KEY=VALUE");
    commandLine.add_flag("--dev-keys", options.DeveloperKeys, "Turns the developer keys on");
    commandLine.add_flag("--verbose", options.Verbose, "Shows the log in the terminal too");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        // CLI11 reports --help and --version by throwing, so this branch prints the text and ends
        // before the app is made. A bad option is no Success and goes on to the outer handler.
        return commandLine.exit(helpOrVersion);
    }
    options.SetSize(size);
    if (options.DataFolder.empty())
        options.DataFolder = Engine::Device::DataFolder();

    Engine::Random::Seed(std::random_device()());
    Engine::App app(options);
    Engine::Scene::Load("Start");
    app.Run();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "longlocks: {}\n", failure.what());
    return EXIT_FAILURE;
}
