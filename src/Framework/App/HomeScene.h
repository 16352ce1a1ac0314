#pragma once

#include "Framework/App/BaseScene.h"

namespace ZorvikFramework {

/// Runs the start-up scene: brings the resources up to date, loads the tables, and goes on to the scene "Game".
class HomeScene : public BaseScene {
private:
    void OnAwake() override;
    Engine::Routine LoadAllTables();
    void OnFinishLoadTables();

    int m_tablesLeft = 0;
};

}  // namespace ZorvikFramework
