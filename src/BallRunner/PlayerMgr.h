#pragma once

#include "BallRunner/Player.h"
#include "Framework/Core/Singleton.h"

#include <map>

class GudingTmp;
class LightWave;
class Rotater;
class Wood;
struct ActorData;

/// Keeps the current ball and, in a run, its companions.
class PlayerMgr : public Singleton<PlayerMgr> {
public:
    Ref<Player> CurrentPlayer;
    ActorData* CurrentPlayerActorData = nullptr;
    Ref<Rotater> PlayerRotater;
    Ref<::GudingTmp> GudingTmp;
    Ref<::Wood> Wood;  // on its channel only
    Ref<::LightWave> LightWave;

    /// Does nothing for the character that was loaded last. A model's first load ends on a later frame, and an unknown
    /// character or model leaves no ball.
    void LoadPlayer(int id, Ref<Object> parent = nullptr);
    void ReviewPlayer(const ActorData& actorData, Ref<Object> parent);
    const Engine::RoutineHandle& Loading() const { return m_loading; }
    void DestroyPlayer();
    void DestroyCompanions();

    /// A ball either has an action or spins.
    void SetActionAndRotator();
    /// Brings the companions under the ball's parent.
    void SetGudingTmpParent();
    void CreateGudingTmp();

private:
    Engine::Routine LoadPlayerAsync(std::string model, Ref<Object> parent);
    void Spawn(const Object& model, Ref<Object> parent);
    void CheckIsInGame();
    void SetModifyColor();

    std::map<std::string, Ref<Object>> m_players;  // templates, by model name
    int m_currentViewActorId = 0;
    Engine::RoutineHandle m_loading;
};
