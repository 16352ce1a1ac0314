#pragma once

#include "BallRunner/Player.h"
#include "Framework/Core/Singleton.h"

struct ActorData;

/// Keeps the ball runner's current player.
class PlayerMgr : public Singleton<PlayerMgr> {
public:
    Ref<Player> CurrentPlayer;
    ActorData* CurrentPlayerActorData = nullptr;

    void DestroyPlayer() {
        if (CurrentPlayer)
            CurrentPlayer->Self().Destroy();
    }
};
