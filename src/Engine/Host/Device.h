#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What a phone would tell or do for the game, supplied by the desktop.
class Device {
public:
    /// Where everything the game writes lives: "$XDG_DATA_HOME/longlocks" unless another was set.
    static const std::filesystem::path& DataFolder();
    /// Makes the folder when it is missing.
    static void SetDataFolder(const std::filesystem::path& folder);
    static std::int64_t FreeDiskMegabytes();

    /// The locale's language by its English name: "English", "ChineseSimplified", ... or "Unknown".
    static std::string Language();
    /// The locale's country as two capitals, or empty.
    static std::string Country();

    static std::string AppVersion() { return LONGLOCKS_VERSION; }
    static int MemoryMegabytes();
    static std::string Model();
    /// Whether the installation has a content server to reach.
    static bool IsOnline();

    /// The desktop's music folder, "$XDG_MUSIC_DIR" first.
    static std::filesystem::path MusicFolder();
    /// The Ogg, MP3, WAV and FLAC files at any depth of the music folder, sorted by path.
    static std::vector<std::filesystem::path> MusicFiles();

    /// Shows an http(s) page in the system's browser; any other address is refused.
    static bool OpenPage(const std::string& url);
    /// Takes the browser's place, for runs that have no desktop.
    static inline std::function<void(const std::string& url)> PageOpener;

    /// Pulses the motor, if there is one. A pattern alternates pauses and pulses, and loops from `repeat` unless -1.
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    static void CancelVibration() { Vibrate({}, -1); }
    /// A desktop has no motor; a port, or a test, plugs one in here.
    static inline std::function<void(const std::vector<std::int64_t>& pattern, int repeat)> Motor;
};

}  // namespace Engine
