#pragma once

#include "Engine/Storage/Settings.h"

#include <map>
#include <memory>
#include <stdexcept>

struct sqlite3;

namespace Engine {

/// The database behind the settings store. Every operation throws SettingsFile::Error when it fails.
class SettingsFile {
public:
    using Values = std::map<std::string, Settings::Value, std::less<>>;
    /// What to write under each key; no value deletes the key.
    using Changes = std::map<std::string, std::optional<Settings::Value>, std::less<>>;

    struct Error : std::runtime_error {
        Error(const char* message, bool isBusy) : std::runtime_error(message), IsBusy(isBusy) {}
        bool IsBusy;  // the file is sound, but another program holds it
    };

    /// Sharing the file with readers takes a side file, for which a full disk has no room.
    enum class Access { Shared, Exclusive };

    SettingsFile(const std::filesystem::path& path, Access access);

    Values ReadAll();
    /// One transaction: the file holds all of the changes afterwards, or none.
    void Write(const Changes& changes);

private:
    class Statement;

    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
};

}  // namespace Engine
