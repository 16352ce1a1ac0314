/*
 * Imports songs one after another in a routine: each MP3 is copied under its new name, a note file
 * is written for it and moved to the note folders, and a table row is kept. `m_isWriting` and
 * `m_notedClip` carry the outcome from the audio callbacks back to the waiting routine, which
 * works because one import runs at a time. `m_startIndex` moves on only after a success, so a
 * failed song uses up no id.
 */
#include "DevTools/MusicMakerMono.h"

#include "Data/SongDataManager.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Files.h"
#include "Engine/Host/Deployment.h"
#include "Engine/Host/Device.h"
#include "Track/Import/BasicController.h"
#include "Track/Import/DIYNotesWriter.h"

namespace fs = std::filesystem;
namespace Log = Engine::Log;

namespace {

constexpr int kFirstImportedId = 11000;
constexpr const char* kSongFolder = "AssetsPackage/Sounds/Songs";
constexpr const char* kNoteFolders[] = {"AssetsPackage/Notes", "Resources/Notes"};

fs::path InDataFolder(const char* folder) {
    return Engine::Device::DataFolder() / folder;
}

std::vector<fs::path> Mp3FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    // With an error code, a folder that cannot be opened gives an empty list and no exception.
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
        if (entry.path().extension() == ".mp3")
            files.push_back(entry.path());
    }
    // The directory's own order is unspecified; sorting makes the ids follow the file names.
    std::ranges::sort(files);
    return files;
}

bool Copy(const fs::path& from, const fs::path& to) {
    const std::optional<std::string> bytes = Engine::Files::Read(from);
    return bytes && Engine::Files::Write(to, *bytes);
}

void Remove(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

bool MoveToNoteFolders(const fs::path& notes) {
    // Stops at the first folder that cannot be written, and the song then counts as failed.
    const bool copied = std::ranges::all_of(
        kNoteFolders, [&](const char* folder) { return Copy(notes, InDataFolder(folder) / notes.filename()); });
    Remove(notes);
    return copied;
}

// Lowest byte first: 44100 is 0xAC44, so four bytes give 44 AC 00 00.
std::string LittleEndian(std::size_t value, int bytes) {
    std::string text;
    for (; bytes > 0; --bytes, value >>= 8)
        text += static_cast<char>(value & 0xff);
    return text;
}

}  // namespace

void MusicMakerMono::InputSongs() {
    if (m_import.IsRunning())
        return;
    const fs::path folder = Engine::Deployment::Text("MusicSourceFolder");
    if (std::error_code ignored; !fs::is_directory(folder, ignored)) {
        Log::Error("No songs are imported: MusicSourceFolder ('{}') is no folder", folder.string());
        return;
    }
    // Must be set before the routine starts, which takes its ids from here.
    m_startIndex = FirstFreeId();
    m_import = StartRoutine(ImportAll(Mp3FilesIn(folder)));
}

int MusicMakerMono::GetZMusicNum() {
    const auto isImported = [](const SongData* song) { return song->SongId >= kFirstImportedId; };
    return static_cast<int>(std::ranges::count_if(SongDataManager::Instance().GetAllItem(), isImported));
}

/// The table does not know of earlier imports until someone adds their rows, but their audio files carry their ids.
int MusicMakerMono::FirstFreeId() {
    // Three imported rows give 11003; a file named "11007_..." raises that to 11008. A name
    // without a leading number counts as 0 and changes nothing.
    int id = kFirstImportedId + GetZMusicNum();
    for (const fs::path& file : Mp3FilesIn(InDataFolder(kSongFolder))) {
        const std::optional<int> taken = Engine::Parse<int>(Engine::Split(file.filename().string(), '_').front());
        id = std::max(id, Engine::ToInt(taken.value_or(0) + 1.0));
    }
    return id;
}

void MusicMakerMono::SortSongDataStr() {
    // Rows with equal rates stay in the order of import.
    std::ranges::stable_sort(songDataStrList, {}, &TempSongData::noteNumPerMinutes);
}

Engine::Routine MusicMakerMono::ImportAll(std::vector<fs::path> files) {
    for (const fs::path& file : files) {
        if (const std::optional<TempSongData> row = TempSongData::FromFileName(m_startIndex, file.filename()))
            co_await Import(file, *row);
        else
            Log::Error("'{}' is skipped: its name is not \"Title by Artist\"", file.string());
    }
    SortSongDataStr();
    Log::Info("哦了~~");
}

Engine::Routine MusicMakerMono::Import(fs::path source, TempSongData row) {
    const fs::path copy = InDataFolder(kSongFolder) / (row.NoteName() + ".mp3");
    if (Copy(source, copy))
        co_await WriteNotes(copy);
    // Taken out and emptied at once, so that a later song whose copy fails, and which skips
    // `WriteNotes`, cannot pick up this clip.
    const std::shared_ptr<Engine::AudioClip> clip = std::exchange(m_notedClip, nullptr);
    if (!clip || !MoveToNoteFolders(BasicController::Instance().txtpath / (row.NoteName() + ".txt"))) {
        Log::Error("'{}' could not be imported", source.string());
        // A copy left behind would make `FirstFreeId` take the id for used.
        Remove(copy);
        co_return;
    }

    Log::Info("{}点文件生成", clip->Name);
    // 300 notes in a clip of 120 seconds give 150. The cast keeps the division from being done in
    // whole numbers.
    row.noteNumPerMinutes = Engine::ToInt(static_cast<float>(DIYNotesWriter::noteNum) / clip->Length() * 60);
    songDataStrList.push_back(std::move(row));
    // Only now, with every output in place; after a failure the source stays and the next import
    // tries it again.
    Remove(source);
    ++m_startIndex;
}

Engine::Routine MusicMakerMono::WriteNotes(fs::path audio) {
    // Set before the load begins, or a callback that comes at once would have its `false`
    // overwritten and the wait would not end.
    m_isWriting = true;
    Engine::AudioClip::FromFileAsync(this, audio, [this](std::shared_ptr<Engine::AudioClip> clip) {
        const auto finish = [this, clip](bool written) {
            m_notedClip = written ? clip : nullptr;
            m_isWriting = false;
        };
        if (clip)
            BasicController::Instance().SetAudioClip(clip, {this, finish});
        else
            finish(false);
    });
    co_await Engine::Until([this] { return !m_isWriting; });
}

std::shared_ptr<Engine::AudioClip> MusicMakerMono::ConvertBytesToClip(std::string_view bytes, std::string name) {
    constexpr int kRate = 44100;
    constexpr int kSampleBytes = 2;
    // The 16 bytes of a WAV format block, in fixed order: encoding, channels, sample rate, 88200
    // bytes a second, 2 bytes a sample, 16 bits.
    const std::string format = LittleEndian(1, 2) /* PCM */ + LittleEndian(1, 2) /* channel */ +
                               LittleEndian(kRate, 4) + LittleEndian(kRate * kSampleBytes, 4) +
                               LittleEndian(kSampleBytes, 2) + LittleEndian(kSampleBytes * 8, 2);
    // The length counts the body without the 8 bytes of id and length. For 88200 sample bytes the
    // outer chunk says 88236.
    const auto chunk = [](const char* id, std::string_view body) {
        return id + LittleEndian(body.size(), 4).append(body);
    };
    return Engine::AudioClip::FromBytes(chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", bytes)),
                                        std::move(name));
}
