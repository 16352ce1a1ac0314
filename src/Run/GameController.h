#pragma once

#include "Framework/Framework.h"
#include "Track/NoteData.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
}

/// Drives the scene "Game": turns a loaded song into a ready run, keeps its clock and feeds the track builder.
/// The road is laid under this component's object, which has no other children.
class GameController : public Engine::Component {
public:
    static inline Ref<GameController> Instance;

    std::vector<std::shared_ptr<Engine::Material>> RoadBorderMaterials;  // at background id - 1001
    Ref<Object> NeedRecyleContent;                                       // parent of the run's invisible triggers
    Ref<Object> MoveStageTrs;                                            // parent of the moving platform's tiles
    Ref<Object> IngameDebug;
    Ref<Object> SceneCloud;
    Ref<Object> SceneChirstmas;

    bool IsPlay = false;
    float GameTimer = 0;    // seconds of play since the start button
    float SongEndTime = 0;  // ms: the time of the last note

    static void Describe(Engine::Fields<GameController>& fields);

    /// Sets up the scene, the runner, the prepare screen and the track for the song that has just loaded.
    void InitNoteAndMp3();
    /// Starts the current song, packaged or imported, when the runner has covered the lead-in.
    void PlayMusicAfterLeadIn();

    void CreatePlayer();
    static Ref<Object> CreatePlayerObj(const std::string& name);
    void ClearPlayerEntity();

    void ClearAllDatas();
    void ClearSceneItem();

    /// Has the runner let her hair down, and the camera follow it.
    static void UnfoldHair();
    /// Offers a reward on the terms of this run's look gate.
    static void Pop(int id, int type);

    /// The fan that the runner is at or comes to next; 0 when none is left.
    int GetFanIndex() const;
    /// The last fan before that time in ms; 0 when there is none.
    int GetFanIndex(float startTime) const;

    void ActiveSceneCloud(bool active) { SceneCloud->SetActive(active); }
    void ActiveSceneChirstmas(bool active) { SceneChirstmas->SetActive(active); }
    void SetIngameDebugActive(bool open) { IngameDebug->SetActive(open); }

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
    void OnUpdate() override;

    Ref<Object> m_player;
    std::vector<NoteData> m_notes;
};
