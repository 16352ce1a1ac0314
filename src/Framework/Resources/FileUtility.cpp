/*
 * Reads, writes, lists and converts paths for the game's files and bundles. Paths that are not
 * marked absolute lie below the device's writable folder. The plain functions report failure by an
 * exception or an empty result, while the `Safe` ones take paths as they are, log what went wrong
 * and return false or nothing. Bundles are looked for in the writable folder first and then in the
 * package.
 */
#include "Framework/Resources/FileUtility.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Package.h"
#include "Engine/Core/Strings.h"
#include "Engine/Host/Device.h"
#include "Framework/Resources/AssetBundleConfig.h"

#include <algorithm>
#include <fnmatch.h>
#include <functional>

namespace ZorvikFramework {
namespace {

namespace fs = std::filesystem;
using Path = FileUtility::Path;
using Paths = FileUtility::Paths;

// The folder names end in a slash because paths are appended to them directly, and so that a
// prefix test matches whole folder names.
const Path kBundleFolder = AssetBundleConfig::AssetBundlesFolderName + "/";
const Path kAssetsFolder = "Assets/";
// Built from `kAssetsFolder`, so it must stay below it: constants in a file are set in the order
// in which they are written.
const Path kPackageFolder = kAssetsFolder + AssetBundleConfig::AssetsFolderName + "/";

Path Resolve(const Path& path, bool isAbsolute) {
    return isAbsolute ? path : FileUtility::GetWritablePath(path);
}

Paths ListBelow(const Path& folder, const std::function<bool(const fs::directory_entry&)>& accepts) {
    Paths paths;
    std::error_code error;
    // With an error code, a folder that is missing yields an empty list instead of an exception.
    // An error on the way ends the walk, and what was found until then is returned.
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::end(entry); entry.increment(error)) {
        if (accepts(*entry))
            paths.push_back(entry->path());
    }
    // The file system gives entries in no fixed order; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

/// Logs what the action throws, after `failure`.
bool Attempt(const std::string& failure, const std::function<void()>& action) {
    // Failure is known only by what the action throws, so an action that merely returns false
    // would count as a success.
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        Engine::Log::Error("{}{}", failure, exception.what());
        return false;
    }
}

std::string Failed(const char* operation, const Path& path, const char* separator = " = ") {
    // The message ends where the cause is to follow: "SafeDeleteFile", "a.txt" and ": " give
    // "SafeDeleteFile failed! path = a.txt with err: ".
    return fmt::format("{} failed! path = {} with err{}", operation, path, separator);
}

bool AttemptWrite(const char* operation, const Path& path, std::string_view bytes) {
    return Attempt(Failed(operation, path), [&] { FileUtility::SaveFile(bytes, path, true); });
}

std::optional<std::string> AttemptRead(const char* operation, const Path& path) {
    // `LoadFile` tells of a failure by an empty result, not by throwing, so this does not go
    // through `Attempt`.
    auto bytes = FileUtility::LoadFile(path, true);
    if (!bytes)
        Engine::Log::Error("{}it cannot be read", Failed(operation, path));
    return bytes;
}

}  // namespace

Path FileUtility::GetWritablePath(const Path& relative) {
    return Engine::Device::DataFolder().string() + "/" + relative;
}

std::optional<std::string> FileUtility::LoadFile(const Path& path, bool isAbsolutePath) {
    // A folder is not a regular file, so its path gives nothing, as a missing one does.
    return IsFileExist(path, isAbsolutePath) ? Engine::Files::Read(Resolve(path, isAbsolutePath)) : std::nullopt;
}

bool FileUtility::IsFileExist(const Path& path, bool isAbsolutePath) {
    // Passing an error code turns a failed lookup into "not there" instead of an exception.
    std::error_code missing;
    return fs::is_regular_file(Resolve(path, isAbsolutePath), missing);
}

Path FileUtility::SaveFile(std::string_view bytes, const Path& path, bool isAbsolutePath) {
    const Path file = Resolve(path, isAbsolutePath);
    // Throwing lets callers rely on the returned path being written; `AttemptWrite` turns it into
    // false.
    if (!Engine::Files::Write(file, bytes))
        throw Engine::Failure("{} cannot be written", file);
    return file;
}

void FileUtility::DeleteFile(const Path& path, bool isAbsolutePath) {
    // A missing file is no error, but a file that cannot be removed makes `fs::remove` throw.
    if (IsFileExist(path, isAbsolutePath))
        fs::remove(Resolve(path, isAbsolutePath));
}

void FileUtility::DeleteDirectory(const Path& path) {
    // Takes the whole tree with it. Unlike in `DeleteFile`, the path is used as given and not
    // placed below the writable folder.
    fs::remove_all(path);
}

std::string FileUtility::GetPlatformName(Platform platform) {
    if (platform != Platform::Other)
        return platform == Platform::Android ? "android" : "ios";
    Engine::Log::Error("Error platform!!!");
    return {};
}

Path FileUtility::GetStreamingFolder() {
    return Engine::Package::Folder() / "Streaming";
}
Path FileUtility::GetStreamingAssetsDataPath(const Path& path) {
    return GetStreamingFolder() + "/" + kBundleFolder + path;
}
Path FileUtility::GetPersistentDataPath(const Path& path) {
    return GetWritablePath(kBundleFolder + path);
}
std::string FileUtility::GetStreamingAssetsFilePath(const Path& path) {
    return "file://" + GetStreamingAssetsDataPath(path);
}
std::string FileUtility::GetPersistentFilePath(const Path& path) {
    return "file://" + GetPersistentDataPath(path);
}
bool FileUtility::CheckPersistentFileExsits(const Path& path) {
    // The path is already complete; without `true` the writable folder would be put in front a
    // second time.
    return IsFileExist(GetPersistentDataPath(path), true);
}

std::string FileUtility::GetAssetBundleFileUrl(const Path& path) {
    // A copy in the writable folder wins over the packaged one. The package's address is returned
    // without a look at whether the file is there.
    return CheckPersistentFileExsits(path) ? GetPersistentFilePath(path) : GetStreamingAssetsFilePath(path);
}

Path FileUtility::AssetsPathToPackagePath(const Path& path) {
    // "Assets/AssetsPackage/UI/a.png" becomes "UI/a.png". Any other path is logged and comes back
    // unchanged.
    if (IsPackagePath(path))
        return path.substr(kPackageFolder.size());
    Engine::Log::Error("Asset path is not a package path!");
    return path;
}

Path FileUtility::PackagePathToAssetsPath(const Path& path) {
    return kPackageFolder + path;
}
bool FileUtility::IsPackagePath(const Path& path) {
    return path.starts_with(kPackageFolder);
}

std::string FileUtility::AssetBundlePathToAssetBundleName(const Path& path) {
    // Spaces go, dots become underscores and case is dropped before the suffix is added: "UI/My
    // Icon.png" turns into "ui/myicon_png".
    return Engine::ToLower(Engine::ReplaceAll(Engine::ReplaceAll(path, " ", ""), ".", "_")) +
           AssetBundleConfig::AssetBundleSuffix;
}

Path FileUtility::FullPathToAssetPath(const Path& path) {
    const Path full = FormatToSlashPath(path);
    // The added slash lets "Assets/" match at the very start but not inside "MyAssets/". It also
    // shifts positions by one, so the slash found in the longer text has the index of the "A" in
    // `full`. "D:/Game/Assets/a.png" gives "Assets/a.png"; a path without the folder gives an
    // empty one.
    const std::size_t start = ("/" + full).find("/" + kAssetsFolder);
    return start == Path::npos ? Path() : full.substr(start);
}

Path FileUtility::FormatToSysFilePath(Path path) {
    return Engine::ReplaceAll(path, "/", "\\");
}
Path FileUtility::FormatToSlashPath(Path path) {
    return Engine::ReplaceAll(path, "\\", "/");
}

std::string FileUtility::GetFileExtension(const Path& path) {
    // The dot stays: "A.PNG" gives ".png". Extensions to compare with this must be in lower case
    // and have their dot.
    return Engine::ToLower(fs::path(path).extension().string());
}

Paths FileUtility::GetSpecifyFilesInFolder(const Path& path, const std::vector<std::string>& extensions, bool exclude) {
    return ListBelow(path, [&](const fs::directory_entry& entry) {
        const bool isListed = std::ranges::count(extensions, GetFileExtension(entry.path())) > 0;
        // `exclude` turns the list from the extensions wanted into those left out. An empty list
        // accepts every file, whatever `exclude` says.
        return entry.is_regular_file() && (extensions.empty() || isListed != exclude);
    });
}

Paths FileUtility::GetSpecifyFilesInFolder(const Path& path, const std::string& pattern) {
    return ListBelow(path, [&](const fs::directory_entry& entry) {
        // `fnmatch` returns 0 for a match. The pattern sees only the file's name, not its folders,
        // and heeds case.
        return entry.is_regular_file() && fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0;
    });
}

Paths FileUtility::GetAllFilesInFolder(const Path& path) {
    return GetSpecifyFilesInFolder(path, {}, false);
}

Paths FileUtility::GetAllDirsInFolder(const Path& path) {
    // Holds the folders at every depth, but not `path` itself.
    return ListBelow(path, [](const fs::directory_entry& entry) { return entry.is_directory(); });
}

void FileUtility::CheckFileAndCreateDirWhenNeeded(const Path& filePath) {
    CheckDirAndCreateWhenNeeded(fs::path(filePath).parent_path());
}

void FileUtility::CheckDirAndCreateWhenNeeded(const Path& folderPath) {
    // The parent of a bare file name is empty and stands for the current folder, so there is
    // nothing to create.
    if (!folderPath.empty())
        fs::create_directories(folderPath);
}

bool FileUtility::SafeWriteAllBytes(const Path& path, std::string_view bytes) {
    // `__func__` is taken here, not in the helper, so that the log names the function that was
    // called.
    return AttemptWrite(__func__, path, bytes);
}
bool FileUtility::SafeWriteAllText(const Path& path, std::string_view text) {
    return AttemptWrite(__func__, path, text);
}

bool FileUtility::SafeWriteAllLines(const Path& path, const std::vector<std::string>& lines) {
    std::string text;
    // The last line gets its line break too, which `SafeReadAllLines` takes into account.
    for (const std::string& line : lines)
        text += line + "\n";
    return AttemptWrite(__func__, path, text);
}

std::optional<std::string> FileUtility::SafeReadAllBytes(const Path& path) {
    return AttemptRead(__func__, path);
}
std::optional<std::string> FileUtility::SafeReadAllText(const Path& path) {
    return AttemptRead(__func__, path);
}

std::optional<std::vector<std::string>> FileUtility::SafeReadAllLines(const Path& path) {
    const auto text = AttemptRead(__func__, path);
    if (!text)
        return std::nullopt;
    std::vector<std::string> lines = Engine::Split(Engine::ReplaceAll(*text, "\r\n", "\n"), '\n');
    // The break that ends a file leaves an empty piece behind: "a", break, "b", break splits into
    // "a", "b" and "". Only one such piece is dropped, so a blank line before it survives.
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

bool FileUtility::SafeClearDir(const Path& path) {
    // Also creates the folder if it did not exist. If creating fails after the deletion, the old
    // content is already gone.
    return Attempt(Failed(__func__, path), [&] {
        DeleteDirectory(path);
        CheckDirAndCreateWhenNeeded(path);
    });
}

bool FileUtility::SafeDeleteDir(const Path& path) {
    return Attempt(Failed(__func__, path, ": "), [&] { DeleteDirectory(path); });
}

bool FileUtility::SafeDeleteFile(const Path& path) {
    // Succeeds as well when there is no such file.
    return Attempt(Failed(__func__, path, ": "), [&] { DeleteFile(path, true); });
}

bool FileUtility::SafeRenameFile(const Path& from, const Path& to) {
    if (!IsFileExist(from, true))
        return !from.empty();
    // `fs::rename` replaces an existing target file, so an older copy need not be deleted first.
    return Attempt(Failed(__func__, from, ": "), [&] { fs::rename(from, to); });
}

bool FileUtility::SafeCopyFile(const Path& from, const Path& to) {
    return Attempt(fmt::format("SafeCopyFile failed! formFile = {}, toFile = {}, with err = ", from, to), [&] {
        // `copy_file` does not create folders, so the target's must be there before it runs.
        CheckFileAndCreateDirWhenNeeded(to);
        // Without this option a target that already exists would make the copy throw.
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    });
}

}  // namespace ZorvikFramework
