#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// The player's key-value store: read and written in memory, saved to `settings.db` one transaction a frame.
/// Keys are case-sensitive. While no folder is open the values live in memory only.
class Settings {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    /// Replaces the values in memory by those of the folder, which is made when missing. A file that cannot be read is
    /// moved aside. Throws a `Failure`, with a line for the player, when another copy has the folder open.
    static void Open(const std::filesystem::path& folder);
    /// Saves every change since the last commit, or none of them; what a full disk refuses is tried again next time.
    static void Commit();
    /// Commits and lets go of the folder. The values stay readable, but no later write reaches the disk.
    static void Close();

    /// Integers and reals stand in for each other; a missing key, or text for a number, gives the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static std::optional<Value> Get(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void Set(std::string_view key, Value value);

    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    static void Clear();
};

}  // namespace Engine
