#pragma once

#include <string>

namespace ZorvikFramework {
class IWindow;
}

/// Runs every command that the text matches, in a fixed order, up to the first whose value does not parse. Most of them
/// close the console.
void RunConsoleCommands(std::string text, ZorvikFramework::IWindow& console);
