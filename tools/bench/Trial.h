#pragma once

#include "Engine/Core/Json.h"

#include <filesystem>
#include <string>
#include <string_view>

/// One measurement, on a fresh data folder. Each needs a process of its own, as a game can be launched only once in
/// one. The names are "frames", "plain", "launch", "song-load", "short-track", "long-track" and "onsets".
Engine::Json RunTrial(std::string_view name, const std::filesystem::path& folder, std::vector<std::string> stored);

/// The figures that a program prints as one line of JSON.
Engine::Json RunProgram(const std::string& command);

/// Seconds by a clock that all processes share.
double SystemSeconds();
