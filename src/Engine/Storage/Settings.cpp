/*
 * Holds the settings in memory and carries changes over to an SQLite file. Getters look only at
 * Values; a setter changes Values and notes the key in Unsaved, which Commit writes as one batch.
 * Open takes the folder's lock before it loads, and Close commits, then lets go of the file and
 * last of the lock. No mutex guards the store, so calls must not overlap between threads.
 */
#include "Engine/Storage/Settings.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Storage/FolderLock.h"
#include "Engine/Storage/SettingsFile.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <utility>

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct Store {
    SettingsFile::Values Values;
    // An empty value here means that the key is to be deleted from the file.
    SettingsFile::Changes Unsaved;
    fs::path Path;
    std::optional<FolderLock> Lock;    // held while a folder is open
    std::optional<SettingsFile> File;  // empty until there is room to make it
    // Set by the first failed commit and cleared by the next good one, so a full disk is logged
    // once and not every frame.
    bool IsFailing = false;
};

// Never destroyed, because objects may still read settings while the process winds down.
Store& TheStore() {
    static Store& store = *new Store;
    return store;
}

// SQLite's WAL mode normally needs shared memory beside the file, which some file systems cannot
// give; exclusive access does without it. An error from the second attempt goes to the caller.
SettingsFile::Values Connect(Store& store) {
    try {
        return store.File.emplace(store.Path, SettingsFile::Access::Shared).ReadAll();
    } catch (const SettingsFile::Error&) {
        return store.File.emplace(store.Path, SettingsFile::Access::Exclusive).ReadAll();
    }
}

// Earlier copies are never overwritten: the names run ".damaged", ".damaged-2", ".damaged-3".
void MoveAside(const fs::path& path, std::string_view reason) {
    std::string aside = path.string() + ".damaged";
    for (int copy = 2; fs::exists(aside); ++copy)
        aside = fmt::format("{}.damaged-{}", path.string(), copy);

    fs::rename(path, aside);
    std::error_code missing;
    // The log may hold commits that the main file lacks, so it moves along under the matching
    // name. The "-shm" file is only an index that SQLite can rebuild.
    fs::rename(path.string() + "-wal", aside + "-wal", missing);
    fs::remove(path.string() + "-shm", missing);
    Log::Error("The saved settings cannot be read ({}); they are kept as {}", reason, aside);
}

void Load(Store& store) {
    std::error_code missing;
    // Asked before Connect, which may create the file. When there was no content to lose, a
    // failure moves nothing aside; the values start empty and Commit tries to connect again.
    const bool hasContent = fs::exists(store.Path, missing) && !fs::is_empty(store.Path, missing);
    try {
        store.Values = Connect(store);
    } catch (const SettingsFile::Error& error) {
        // The file must be closed before it is renamed.
        store.File.reset();
        if (error.IsBusy)
            throw Failure("another program is holding {}", store.Path.string());
        if (hasContent)
            MoveAside(store.Path, error.what());
    }
}

std::optional<double> FindNumber(std::string_view key) {
    const auto& values = TheStore().Values;
    const auto found = values.find(key);
    if (found == values.end())
        return std::nullopt;
    if (const auto* integer = std::get_if<std::int64_t>(&found->second))
        return static_cast<double>(*integer);
    // An infinite or NaN value counts as missing, so the getters return their fallback.
    if (const auto* real = std::get_if<double>(&found->second); real && std::isfinite(*real))
        return *real;
    return std::nullopt;
}

template <class T>
T Narrow(double number) {
    // Casting a number beyond the range of int would be undefined, so it is clamped first:
    // 3000000000 reads as 2147483647. Fractions are cut off, 2.9 to 2.
    return static_cast<T>(std::clamp<double>(number, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

}  // namespace

void Settings::Open(const fs::path& folder) {
    Close();
    Store& store = TheStore();
    // Throws when the folder is taken, and does so before the values are cleared, so the old ones
    // stay readable.
    store.Lock.emplace(folder);
    store.Path = folder / "settings.db";
    store.Values.clear();
    store.Unsaved.clear();
    store.IsFailing = false;
    Load(store);
}

void Settings::Commit() {
    Store& store = TheStore();
    if (!store.Lock || store.Unsaved.empty())
        return;
    try {
        // The file is missing when Load could not open it. What Connect reads is dropped, because
        // memory holds the newer state.
        if (!store.File)
            Connect(store);
        store.File->Write(store.Unsaved);
        // Reached only when the whole batch was written; after an error the changes stay for the
        // next commit.
        store.Unsaved.clear();
        store.IsFailing = false;
    } catch (const SettingsFile::Error& error) {
        if (!std::exchange(store.IsFailing, true))
            Log::Error("The settings cannot be saved ({}); they will be as soon as the disk allows", error.what());
    }
}

void Settings::Close() {
    Commit();
    TheStore().File.reset();
    TheStore().Lock.reset();
}

int Settings::GetInt(std::string_view key, int fallback) {
    return Narrow<int>(FindNumber(key).value_or(fallback));
}

float Settings::GetFloat(std::string_view key, float fallback) {
    return Narrow<float>(FindNumber(key).value_or(fallback));
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    auto value = Get(key);
    auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? std::move(*text) : std::string(fallback);
}

std::optional<Settings::Value> Settings::Get(std::string_view key) {
    const auto& values = TheStore().Values;
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void Settings::SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void Settings::SetFloat(std::string_view key, float value) {
    // By way of its shortest text, so that 0.1f is saved as 0.1.
    Set(key, Parse<double>(fmt::to_string(value)).value_or(value));
}

void Settings::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Settings::Set(std::string_view key, Value value) {
    // Writing the same value again causes no disk work. The type counts too: integer 1 and real
    // 1.0 differ, so that change is saved.
    if (Get(key) == value)
        return;
    TheStore().Unsaved[std::string(key)] = value;
    TheStore().Values[std::string(key)] = std::move(value);
}

bool Settings::Has(std::string_view key) {
    return TheStore().Values.contains(key);
}

void Settings::Delete(std::string_view key) {
    // A key that was set but not yet saved is noted as well; deleting a row that is not there does
    // no harm.
    if (TheStore().Values.erase(std::string(key)) > 0)
        TheStore().Unsaved[std::string(key)] = std::nullopt;
}

void Settings::Clear() {
    Store& store = TheStore();
    // Replaces pending writes too, so a value set earlier in the frame does not come back with the
    // commit.
    for (const auto& [key, value] : store.Values)
        store.Unsaved[key] = std::nullopt;
    store.Values.clear();
}

}  // namespace Engine
