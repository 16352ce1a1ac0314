#pragma once

#include "Framework/App/BaseScene.h"

namespace ZorvikFramework {

/// Runs the start-up scene: brings the resources up to date, loads the tables, and goes on to the scene "Game".
class HomeScene : public BaseScene {
public:
    /// The tables that the start-up preloads.
    static std::vector<std::string> TableNames();

private:
    void OnAwake() override;
    Engine::Routine LoadAllTables();
    void CountOffTable(bool isLoaded);
    void OnFinishLoadTables();

    int m_tablesLeft = 0;
};

}  // namespace ZorvikFramework
