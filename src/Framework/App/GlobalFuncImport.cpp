/*
 * Turns an audio file into a playable song. `StartDIY` starts a routine that waits for the clip to
 * load, then for its notes to be written, and only then stores the song and hands it to the game.
 * Both waits go through `Answer`, which turns a callback into something a coroutine can await. The
 * song's id is a hash of its name.
 */
#include "Framework/App/GlobalFunc.h"

#include "Data/SongDataManager.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Text/Unicode.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/UILocalization.h"
#include "Framework/Resources/SoundAssetManager.h"
#include "Framework/Windows/HintBoxWnd.h"
#include "Framework/Windows/UIRoot.h"
#include "Run/GameManager.h"
#include "Screens/Menu/DIYSearchWnd.h"
#include "Screens/Menu/DIYSongCofirmWnd.h"
#include "Screens/Run/LoadingWnd.h"
#include "Services/Ads/AdWatingWnd.h"
#include "Track/Import/BasicController.h"
#include "Track/Import/DIYData.h"

namespace ZorvikFramework::GlobalFunc {

namespace {

using ClipPtr = std::shared_ptr<Engine::AudioClip>;

// Speed and tempo are not measured from the audio; each song made here gets these values.
constexpr int kImportedSpeed = 20;
constexpr float kImportedBpm = 200;
constexpr float kSecondsBeforeRun = 0.15f;

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : Engine::Unicode::Decode(text)) {
        if (character < 0x10000) {
            units += static_cast<char16_t>(character);
        } else {
            // Characters beyond 16 bits become a surrogate pair: 0x1f600 gives 0xd83d and 0xde00.
            units += static_cast<char16_t>(0xd800 + ((character - 0x10000) >> 10));
            units += static_cast<char16_t>(0xdc00 + (character & 0x3ff));
        }
    }
    return units;
}

/// Waits for a result that comes through a callback.
template <class Result>
struct Answer : Engine::Tracked {
    // Empty until the callback comes, which is distinct from a result of false or null.
    std::optional<Result> Value;

    // The callback points at this object, so it must stay in place while waiting; as a coroutine's
    // local it does.
    Callback<Result> Receiver() {
        return {this, [this](Result result) { Value = std::move(result); }};
    }
    // Tests the stored value, so a result that came before the wait began is not missed.
    Engine::Wait Arrival() const {
        return Engine::Until([this] { return Value.has_value(); });
    }
};

SongData* StoreSong(const std::string& name, const std::string& audioPath) {
    const DIYData record{.songName = name,
                         .songId = GetDIYSongId(name),
                         .audioPath = audioPath,
                         .noteName = name,
                         .speed = kImportedSpeed};
    SongData* song = SongDataManager::Instance().CreatOneDIYData(record);
    record.WriteToPresis();
    return song;
}

Engine::Routine MakeSong(ClipPtr clip, std::string audioPath) {
    Answer<bool> notesWritten;
    BasicController::Instance().SetAudioClip(clip, notesWritten.Receiver());
    SoundAssetManager::Instance().SetDIYAudio(clip, audioPath);
    co_await notesWritten.Arrival();

    // If the notes could not be written, nothing is stored and no run is prepared; only the search
    // window closes.
    if (*notesWritten.Value) {
        SongData* song = StoreSong(clip->Name, audioPath);
        co_await Engine::Seconds(kSecondsBeforeRun);
        song->SetIsDIY(true);
        song->BPM = kImportedBpm;
        // Comes last, so the game receives the song with its mark and tempo already set.
        GameManager::Instance().InitCurrentSongData(song);
    }
    DIYSearchWnd::CloseIfOpen();
}

Engine::Routine Import(std::string path) {
    GameLog::Debug("path:{}", path);
    Answer<ClipPtr> clip;
    Engine::AudioClip::FromFileAsync(clip, path, clip.Receiver());
    co_await clip.Arrival();

    // A null clip means the file could not be read. That branch shows a hint and closes the
    // loading window; the windows below close either way.
    if (*clip.Value) {
        co_await MakeSong(*clip.Value, "file://" + path);
    } else {
        GameLog::Error("{} cannot be read as audio", path);
        HintBoxWnd::Show(UILocalization::Name("unable_to_find_mp3_file"));
        LoadingWnd::CloseIfOpen();
    }
    DIYSongCofirmWnd::CloseIfOpen();
    AdWatingWnd::SetClose();
}

}  // namespace

int GetDIYSongId(std::string_view name) {
    const std::u16string units = ToUtf16(name);
    std::uint32_t halves[] = {5381, 5381};  // of the even and of the odd units
    // Even and odd units feed separate hashes, up to a zero unit. For "a" the first becomes 5381 *
    // 33 ^ 97 = 177604 and the second stays 5381. Unsigned arithmetic makes the overflow wrap,
    // which keeps ids the same everywhere.
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i)
        halves[i % 2] = halves[i % 2] * 33 ^ units[i];
    const auto hash = static_cast<std::int32_t>(halves[0] + halves[1] * 1566083941u);
    // Only a hash of 0 or more is negated, which cannot overflow; negating the lowest 32-bit value
    // would.
    return hash < 0 ? hash : -hash;
}

void StartDIY(std::string path) {
    // The path is moved into the routine, which needs it after this call returns.
    UIRoot::Instance().StartRoutine(Import(std::move(path)));
}

}  // namespace ZorvikFramework::GlobalFunc
