#pragma once

#include "Framework/App/BaseScene.h"

#include <memory>

class SongData;

/// Loads the current song's audio and notes side by side, and gives up when that fails or stalls.
class GameScene : public BaseScene {
public:
    static inline Ref<GameScene> Instance;

    /// Keeps this object when the start-up scene goes.
    void InitGameScene() { Self().KeepAcrossScenes(); }
    /// Abandons a load that is under way.
    void LoadSongData();
    void StopCheckLoaded();
    void ShowSongListWnd();
    /// Ends the ball's scene. The hair run shares the stage, so only what the ball brought goes.
    static void UnloadActiveScene();

private:
    /// One attempt. The loaders' callbacks belong to it, so those of an abandoned attempt never run.
    struct Load : Engine::Tracked {
        bool HasAudio = false;
        bool HasNotes = false;
        bool IsHalfWay = false;  // the audio is, so it may take as long as it likes
        bool HasFailed = false;
    };

    void OnAwake() override { Instance = this; }

    void LoadAudio(const SongData& song);
    void LoadNotes(const SongData& song);
    void TakeNotes(const SongData& song);
    Engine::Routine CheckLoaded();

    std::unique_ptr<Load> m_load;
    Engine::RoutineHandle m_watch;
};
