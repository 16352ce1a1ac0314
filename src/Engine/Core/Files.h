#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, without exceptions. Writing makes the folders it needs.
namespace Engine::Files {

std::optional<std::string> Read(const std::filesystem::path& file);
/// Writes aside and renames, so the old file stays whole if anything goes wrong.
[[nodiscard]] bool Write(const std::filesystem::path& file, std::string_view bytes);
/// Appends; a file that would outgrow `maxBytes` is first renamed to "<name>.old", replacing the one before.
bool AppendBounded(const std::filesystem::path& file, std::string_view bytes, std::uintmax_t maxBytes);

/// The folder of the running program.
std::filesystem::path ProgramFolder();

}  // namespace Engine::Files
