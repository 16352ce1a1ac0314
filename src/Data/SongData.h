#pragma once

#include "Framework/Core/TableColumns.h"

#include <string>

/// The values of `SongData::UnlockType`.
enum LOCKTYPE { OPEN = 0, DIAMOND = 1, OnlyAD = 2, OnlyDiamond = 4, Activity = 5, Level = 6 };

/// A song: its row of the song table, and the player's progress with it.
class SongData {
public:
    static constexpr int kChristmasCard = 1225;  // a `CardType`
    static constexpr int kHiddenLock = 99;       // an `UnlockType` that keeps a song out of searches and offers

    int SongId = 0;
    int SortId = 0;  // place in the play order
    std::string Name, Author;
    int RightUpTag = 0;  // 1 hot, 2 new
    int CardType = 0;
    std::string Cover, Note, File;  // names of the picture, the note file and the audio
    int UnlockType = OPEN;
    int UnlockNum = 0;               // price in diamonds
    float TryStart = 0, TryEnd = 0;  // the preview, in seconds
    int Hard = 0;                    // difficulty, 1 to 5
    int ExistHardLevel = 0;          // 1: a hard song, outside the play order
    int Level = 0;
    float BPM = 0;
    int RunSpeed = 0;

    // Columns that are only carried along.
    int CoverIndex = 0, Rank = 0, Reward = 0, Theme = 0, Volume = 0, Version = 0;
    int EventUnlockNum = 0, SceneOriginalColor = 0, HP = 0;
    std::string Scene, Snowflake, MVUrl;

    // Kept for this launch only.
    float downLoadProgress = -1;
    float process = 0;  // the fraction reached in the last run
    float duration_time = 0;
    float timeWhilePause = 0;
    int SongCardType = 0;
    bool IsPlay = false;  // the current song
    bool IsSelected = false;
    bool IsHotRow = false;  // such a row is never recommended, so unlocking it leaves the privity alone

    static void Describe(ZorvikFramework::TableColumns<SongData>& columns);

    /// Also gives a row without a preview window the usual one.
    int Key();
    /// By `SortId`, then `SongId`: -1, 0 or 1.
    int CompareTo(const SongData& other) const;
    int LockType() const { return UnlockType; }
    bool IsChristmas() const { return CardType == kChristmasCard; }

    bool IsUnLock() const;
    void SetIsUnLock(bool unlocked);
    int StarNum() const;
    void SetStarNum(int stars);
    int BestScore() const;
    void SetBestScore(int score);
    bool Fevorite() const;
    void SetFevorite(bool favourite);
    bool IsEntered() const;
    void SetIsEntered(bool entered);
    bool IsComplete() const;
    void SetIsComplete(bool complete);
    bool IsFullCombo() const;
    void SetIsFullCombo(bool fullCombo);
    bool IsDIY() const;
    void SetIsDIY(bool imported);
    int hasHardModeToPlay() const;
    void SetHasHardModeToPlay(int value);

    /// 1 once the song needs no more recommending: it is unlocked, or was shown three times.
    int SongPrivity() const;
    void SetSongPrivity(int privity);
    int DisplayedCount() const;
    void SetDisplayedCount(int count);
};
