#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZorvikFramework {

/// Path and file helpers. Bytes travel in a std::string; a path that is not marked absolute lies in the data folder.
class FileUtility {
public:
    using Path = std::string;
    using Paths = std::vector<Path>;
    enum class Platform { Android, Ios, Other };

    static Path GetWritablePath(const Path& relative);
    static std::optional<std::string> LoadFile(const Path& path, bool isAbsolutePath = false);
    static bool IsFileExist(const Path& path, bool isAbsolutePath = false);
    /// Returns the path used; throws when the file cannot be written.
    static Path SaveFile(std::string_view bytes, const Path& path, bool isAbsolutePath = false);
    static Path SaveFileOtherThread(std::string_view bytes, const Path& path) { return SaveFile(bytes, path, true); }
    static void DeleteFile(const Path& path, bool isAbsolutePath = false);
    static void DeleteDirectory(const Path& path);

    static std::string GetPlatformName(Platform platform);
    /// The package's folder of version lists and of the files they name.
    static Path GetStreamingFolder();
    static Path GetStreamingAssetsDataPath(const Path& path);
    static Path GetPersistentDataPath(const Path& path);
    static std::string GetStreamingAssetsFilePath(const Path& path);
    static std::string GetPersistentFilePath(const Path& path);
    /// The address of the downloaded copy when there is one, else of the packaged one.
    static std::string GetAssetBundleFileUrl(const Path& path);
    static bool CheckPersistentFileExsits(const Path& path);

    static Path AssetsPathToPackagePath(const Path& path);
    static Path PackagePathToAssetsPath(const Path& path);
    static bool IsPackagePath(const Path& path);
    static std::string AssetBundlePathToAssetBundleName(const Path& path);
    static Path FullPathToAssetPath(const Path& path);
    static Path FormatToSysFilePath(Path path);
    static Path FormatToSlashPath(Path path);

    /// With its dot, in lower case.
    static std::string GetFileExtension(const Path& path);
    /// The listings reach into subfolders and are sorted; a missing folder is empty.
    static Paths GetSpecifyFilesInFolder(const Path& path, const std::vector<std::string>& extensions, bool exclude);
    static Paths GetSpecifyFilesInFolder(const Path& path, const std::string& pattern);
    static Paths GetAllFilesInFolder(const Path& path);
    static Paths GetAllDirsInFolder(const Path& path);
    static void CheckFileAndCreateDirWhenNeeded(const Path& filePath);
    static void CheckDirAndCreateWhenNeeded(const Path& folderPath);

    /// These log a failure instead of throwing it. A write that fails leaves the old file whole.
    static bool SafeWriteAllBytes(const Path& path, std::string_view bytes);
    static bool SafeWriteAllText(const Path& path, std::string_view text);
    static bool SafeWriteAllLines(const Path& path, const std::vector<std::string>& lines);
    static std::optional<std::string> SafeReadAllBytes(const Path& path);
    static std::optional<std::string> SafeReadAllText(const Path& path);
    static std::optional<std::vector<std::string>> SafeReadAllLines(const Path& path);
    static bool SafeClearDir(const Path& path);
    static bool SafeDeleteDir(const Path& path);
    static bool SafeDeleteFile(const Path& path);
    static bool SafeRenameFile(const Path& from, const Path& to);
    static bool SafeCopyFile(const Path& from, const Path& to);
};

/// The same helpers for the build tools, which name a folder where the game names a file.
class GameUtility : public FileUtility {
public:
    static void CheckFileAndCreateDirWhenNeeded(const Path& folderPath) { CheckDirAndCreateWhenNeeded(folderPath); }
};

}  // namespace ZorvikFramework
