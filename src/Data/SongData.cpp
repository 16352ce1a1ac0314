/*
 * Fills a song from its table row and keeps the player's progress apart from that row. The
 * progress getters and setters build an entry name from `SongId` and read or write that stored
 * entry directly, so two `SongData` objects with one id share their progress, and `SongId` must be
 * set before any of them is called. Two setters do more: unlocking a song and showing it often can
 * both end its recommendation through `SetSongPrivity`.
 */
#include "Data/SongData.h"

#include "Engine/Storage/Stored.h"
#include "Services/Analytics/AnalyticDataHelper.h"

#include <tuple>

namespace {

constexpr float kUsualPreviewStart = 1;
constexpr float kUsualPreviewEnd = 20;
constexpr int kMostRecommendations = 2;

/// The entry of one song: its id between two texts.
template <class T>
struct SongEntry {
    const char* Prefix;
    const char* Suffix;

    // Song 12 gives "12_IsUnLock" with `kUnlocked` and "IsEntered_12" with `kEntered`. The
    // `std::string` in the middle makes both `+` text joins rather than pointer arithmetic.
    Engine::Stored<T> operator()(int id) const { return Engine::Stored<T>{Prefix + std::to_string(id) + Suffix}; }
};

// These texts are part of the names under which progress is saved, odd spellings included;
// changing one makes the progress saved so far unreachable.
constexpr SongEntry<bool> kUnlocked{"", "_IsUnLock"};
constexpr SongEntry<int> kStars{"", "_StarNum"};
constexpr SongEntry<int> kBestScore{"", "_BestScore"};
constexpr SongEntry<bool> kFavourite{"", "_Fevorite"};
constexpr SongEntry<bool> kEntered{"IsEntered_", ""};
constexpr SongEntry<bool> kComplete{"IsComplete", ""};
constexpr SongEntry<bool> kFullCombo{"IsFullCombo_", ""};
constexpr SongEntry<bool> kImported{"", "_IsDIY"};
constexpr SongEntry<int> kHardMode{"", "_hasHardModeToPlay"};
constexpr SongEntry<int> kPrivity{"", "_SongPrivity"};
constexpr SongEntry<int> kDisplayed{"", "_PlayedCount"};

}  // namespace

void SongData::Describe(ZorvikFramework::TableColumns<SongData>& columns) {
    columns.Add("SongId", &SongData::SongId)
        .Add("SortId", &SongData::SortId)
        .Add("Name", &SongData::Name)
        .Add("Author", &SongData::Author)
        .Add("RightUpTag", &SongData::RightUpTag)
        .Add("CardType", &SongData::CardType)
        .Add("Cover", &SongData::Cover)
        .Add("CoverIndex", &SongData::CoverIndex)
        .Add("Rank", &SongData::Rank)
        .Add("Level", &SongData::Level)
        .Add("Reward", &SongData::Reward)
        .Add("UnlockType", &SongData::UnlockType)
        .Add("UnlockNum", &SongData::UnlockNum)
        .Add("Theme", &SongData::Theme)
        .Add("Scene", &SongData::Scene)
        .Add("Note", &SongData::Note)
        .Add("File", &SongData::File)
        .Add("TryStart", &SongData::TryStart)
        .Add("TryEnd", &SongData::TryEnd)
        .Add("Volume", &SongData::Volume)
        .Add("Version", &SongData::Version)
        .Add("RunSpeed", &SongData::RunSpeed)
        .Add("Hard", &SongData::Hard)
        .Add("Snowflake", &SongData::Snowflake)
        .Add("EventUnlockNum", &SongData::EventUnlockNum)
        .Add("SceneOriginalColor", &SongData::SceneOriginalColor)
        .Add("ExistHardLevel", &SongData::ExistHardLevel)
        .Add("BPM", &SongData::BPM)
        .Add("MVUrl", &SongData::MVUrl)
        .Add("HP", &SongData::HP);
}

// Replaces a 0 in the row itself, so a row with neither end set previews from second 1 to second
// 20. Code that reads the two fields before the key was asked for sees the raw 0.
int SongData::Key() {
    TryStart = TryStart == 0 ? kUsualPreviewStart : TryStart;
    TryEnd = TryEnd == 0 ? kUsualPreviewEnd : TryEnd;
    return SongId;
}

// With equal `SortId` the smaller `SongId` comes first: (3, 10) against (3, 12) gives -1.
int SongData::CompareTo(const SongData& other) const {
    const auto order = std::tie(SortId, SongId) <=> std::tie(other.SortId, other.SongId);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// An `OPEN` song counts as unlocked whatever its entry holds, so `SetIsUnLock(false)` cannot lock
// it.
bool SongData::IsUnLock() const {
    return UnlockType == OPEN || kUnlocked(SongId);
}

void SongData::SetIsUnLock(bool unlocked) {
    // Locking a song again skips this block and leaves its privity as it was.
    if (unlocked) {
        if (!IsHotRow)
            SetSongPrivity(1);
        AnalyticDataHelper::SetAddTotalSong(1);
    }
    kUnlocked(SongId) = unlocked;
}

int SongData::DisplayedCount() const {
    return kDisplayed(SongId);
}

// Counts up to 2 only store the number; 3 also sets the privity to 1. A smaller count later does
// not set it back.
void SongData::SetDisplayedCount(int count) {
    if (count > kMostRecommendations) {
        SetSongPrivity(1);
    }
    kDisplayed(SongId) = count;
}

int SongData::StarNum() const {
    return kStars(SongId);
}

void SongData::SetStarNum(int stars) {
    kStars(SongId) = stars;
}

int SongData::BestScore() const {
    return kBestScore(SongId);
}

void SongData::SetBestScore(int score) {
    kBestScore(SongId) = score;
}

bool SongData::Fevorite() const {
    return kFavourite(SongId);
}

void SongData::SetFevorite(bool favourite) {
    kFavourite(SongId) = favourite;
}

bool SongData::IsEntered() const {
    return kEntered(SongId);
}

void SongData::SetIsEntered(bool entered) {
    kEntered(SongId) = entered;
}

bool SongData::IsComplete() const {
    return kComplete(SongId);
}

void SongData::SetIsComplete(bool complete) {
    kComplete(SongId) = complete;
}

bool SongData::IsFullCombo() const {
    return kFullCombo(SongId);
}

void SongData::SetIsFullCombo(bool fullCombo) {
    kFullCombo(SongId) = fullCombo;
}

bool SongData::IsDIY() const {
    return kImported(SongId);
}

void SongData::SetIsDIY(bool imported) {
    kImported(SongId) = imported;
}

int SongData::hasHardModeToPlay() const {
    return kHardMode(SongId);
}

void SongData::SetHasHardModeToPlay(int value) {
    kHardMode(SongId) = value;
}

int SongData::SongPrivity() const {
    return kPrivity(SongId);
}

void SongData::SetSongPrivity(int privity) {
    kPrivity(SongId) = privity;
}
