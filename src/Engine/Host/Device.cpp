/*
 * Answers the game's questions about its machine from environment variables, the file system, SDL
 * and `uname`. The data folder is settled at its first use and then kept, while the locale and the
 * music folder are worked out anew at each call. File errors do not throw when measuring the disk
 * or walking the music folder: they give zero, or a shorter list. `PageOpener` and `Motor` are
 * hooks that take over when they are set.
 */
#include "Engine/Host/Device.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Host/Deployment.h"

#include <SDL.h>
#include <algorithm>
#include <fstream>
#include <sys/utsname.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Matched against the part of the locale before "_", so "zh_TW" also gives "ChineseSimplified".
// "C" and "POSIX" are the locales of a system with no language chosen.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "Arabic"}, {"de", "German"},     {"en", "English"}, {"es", "Spanish"},
    {"fr", "French"}, {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
    {"ko", "Korean"}, {"pt", "Portuguese"}, {"ru", "Russian"}, {"zh", "ChineseSimplified"},
    {"C", "English"}, {"POSIX", "English"},
};
constexpr std::string_view kMusicExtensions[] = {".ogg", ".mp3", ".wav", ".flac"};

/// The first of the variables that is set and not empty.
std::string Environment(std::initializer_list<const char*> names, std::string fallback = {}) {
    for (const char* name : names) {
        if (const char* value = std::getenv(name); value && *value)
            return value;
    }
    return fallback;
}

fs::path Home() {
    return Environment({"HOME"}, ".");
}

/// "pt_BR.UTF-8" gives "pt_BR".
std::string Locale() {
    const std::string locale = Environment({"LC_ALL", "LC_MESSAGES", "LANG"}, "C");
    return locale.substr(0, locale.find_first_of(".@"));
}

fs::path& TheDataFolder() {
    // The environment is read at the first call only; afterwards nothing but `SetDataFolder`
    // changes the folder.
    static fs::path folder = fs::path(Environment({"XDG_DATA_HOME"}, Home() / ".local/share")) / "longlocks";
    return folder;
}

}  // namespace

const fs::path& Device::DataFolder() {
    return TheDataFolder();
}

void Device::SetDataFolder(const fs::path& folder) {
    // Made absolute now, so that a later change of the working directory does not move the folder.
    TheDataFolder() = fs::absolute(folder);
    std::error_code reportedByTheFirstWrite;
    fs::create_directories(TheDataFolder(), reportedByTheFirstWrite);
}

std::int64_t Device::FreeDiskMegabytes() {
    std::error_code error;
    const fs::space_info space = fs::space(DataFolder(), error);
    // From bytes to units of 1,048,576: 5,000,000,000 free bytes give 4768.
    return error ? 0 : static_cast<std::int64_t>(space.available >> 20);
}

std::string Device::Language() {
    const std::string locale = Locale();
    for (const auto& [code, name] : kLanguages) {
        // Without a "_" the find gives npos, and the whole locale is compared.
        if (code == locale.substr(0, locale.find('_')))
            return std::string(name);
    }
    return "Unknown";
}

std::string Device::Country() {
    const std::string locale = Locale();
    const std::size_t separator = locale.find('_');
    return separator == std::string::npos ? "" : locale.substr(separator + 1);
}

int Device::MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

std::string Device::Model() {
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + " " + system.machine;
}

bool Device::IsOnline() {
    // No connection is tried: this tells what is configured, not whether the server answers.
    return !Deployment::Text("ContentServerBase").empty();
}

fs::path Device::MusicFolder() {
    if (const std::string folder = Environment({"XDG_MUSIC_DIR"}); !folder.empty())
        return folder;

    constexpr std::string_view kEntry = "XDG_MUSIC_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    std::ifstream folders(fs::path(Environment({"XDG_CONFIG_HOME"}, Home() / ".config")) / "user-dirs.dirs");
    for (std::string line; std::getline(folders, line);) {
        if (!line.starts_with(kEntry))
            continue;
        // The text between the quotes, from position 15. If the closing quote is missing, `rfind`
        // meets the opening one at 14, and 14 - 15 wraps round to npos, which takes the rest of
        // the line.
        const std::string folder = line.substr(kEntry.size(), line.rfind('"') - kEntry.size());
        if (folder != kHome)  // the home itself stands for "no such folder"
            return folder.starts_with(kHome) ? Home() / folder.substr(kHome.size()) : fs::path(folder);
    }
    return Home() / "Music";
}

std::vector<fs::path> Device::MusicFiles() {
    std::vector<fs::path> files;
    std::error_code error;
    fs::recursive_directory_iterator entry(MusicFolder(), fs::directory_options::skip_permission_denied, error);
    // A failed step ends the walk and keeps the files found so far; a folder that cannot be opened
    // gives none. Linked folders are not entered.
    for (; !error && entry != fs::end(entry); entry.increment(error)) {
        // Apart from `error`, so that a dangling link is passed over without ending the walk.
        std::error_code brokenLink;
        const std::string extension = ToLower(entry->path().extension().string());
        if (std::ranges::count(kMusicExtensions, extension) > 0 && entry->is_regular_file(brokenLink))
            files.push_back(entry->path());
    }
    // The directory iterator promises no order of its own.
    std::ranges::sort(files);
    return files;
}

bool Device::OpenPage(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("Not opened, since it is no web page: {}", url);
        return false;
    }
    if (!PageOpener)
        return SDL_OpenURL(url.c_str()) == 0;
    PageOpener(url);
    return true;
}

void Device::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (Motor)
        Motor(pattern, repeat);
}

}  // namespace Engine
