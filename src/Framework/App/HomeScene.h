#pragma once

#include "Framework/App/BaseScene.h"

namespace ZorvikFramework {

/// Runs the start-up scene: brings the resources up to date, loads the tables, and goes on to the scene "Game".
class HomeScene : public BaseScene {
public:
    static constexpr int MaxTaskCount = 5;  // downloads side by side

    static int targetFrameRate();
    static bool InternetReachability();
    /// Puts a template into the scene, under its own path as its name.
    static Ref<Object> loadOne(const std::string& name);
    /// The tables that the start-up preloads.
    static std::vector<std::string> TableNames();

private:
    void OnAwake() override;
    void OnDownLoadFinish() { StartRoutine(LoadAllTables()); }
    Engine::Routine LoadAllTables();
    void CountOffTable(bool isLoaded);
    void OnFinishLoadTables();
    static void InitAllTables();
    static void LoadGameScene();

    int m_tablesLeft = 0;
};

}  // namespace ZorvikFramework
