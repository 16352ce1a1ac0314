#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The content that ships with the game. Its paths ignore case, and the extension may be left out.
namespace Engine::Package {

/// Indexes the folder; throws when there is none. Until then, the package is the folder "package" beside the program.
void Mount(const std::filesystem::path& folder);
const std::filesystem::path& Folder();

std::optional<std::filesystem::path> Find(std::string_view path);
bool Exists(std::string_view path);
std::optional<std::string> Read(std::string_view path);
/// The package paths of all files below a folder, in their own case, without extension, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace Engine::Package
