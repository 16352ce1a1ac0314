/*
 * Runs the start-up as a chain of callbacks. OnAwake begins the resource update and opens the
 * start-up window; the end of the download starts LoadAllTables, which waits frame by frame until
 * m_tablesLeft is down to zero. Then the song managers are set up, the game scene is prepared, and
 * the scene "Game" is loaded.
 */
#include "Framework/App/HomeScene.h"

#include "Data/SongConfigManager.h"
#include "Data/SongDataManager.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Package.h"
#include "Engine/Host/Deployment.h"
#include "Engine/Host/Device.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/App/MainScript.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/LanguagesManager.h"
#include "Framework/Core/Utils.h"
#include "Framework/Resources/Const.h"
#include "Framework/Resources/TextAssetManager.h"
#include "Framework/Resources/UpdateHelper.h"
#include "Run/GameScene.h"
#include "Screens/Run/StartUpWnd.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(HomeScene);

int HomeScene::targetFrameRate() {
    return Utils::DeviceLevel() <= 2 ? 30 : 60;
}

bool HomeScene::InternetReachability() {
    return Engine::Device::IsOnline();
}

Ref<Object> HomeScene::loadOne(const std::string& name) {
    const Ref<Object> object = Engine::Instantiate(name);
    object->SetName(name);
    return object;
}

std::vector<std::string> HomeScene::TableNames() {
    // A file that cannot be read is parsed as an empty text, so it takes the same way out as
    // broken JSON.
    const auto list = Engine::Json::Parse(Engine::Package::Read("LocalData/Tables.json").value_or(""));
    if (!list) {
        Engine::Log::Fault("LocalData/Tables.json is missing or broken");
        return {};
    }
    std::vector<std::string> names;
    for (const Engine::Json& name : list->Items())
        names.push_back(name.AsString());
    return names;
}

void HomeScene::OnAwake() {
    Engine::Time::SetTargetFrameRate(targetFrameRate());

    UpdateHelper& update = UpdateHelper::Instance();
    update.BeginUpdate(Engine::Deployment::Text("ContentServerBase") + "/Public/{0}",
                       {Const::RES_GROUP, Const::RES_GROUP1}, MaxTaskCount, InternetReachability());
    if (const Ref<MainScript> root = MainScript::Instance())
        root->Initialize();
    update.OnDownLoadFinish.Add(this, [this] { OnDownLoadFinish(); });

    LanguagesManager::Instance().InitLanguage();
    GlobalFunc::OpenWnd<StartUpWnd>();
}

Engine::Routine HomeScene::LoadAllTables() {
    const std::vector<std::string> names = TableNames();
    // Set before the preload starts, since its callback counts this down.
    m_tablesLeft = static_cast<int>(names.size());
    TextAssetManager::Instance().Preload(names, {this, [this](int index) { CountOffTable(index >= 0); }});
    while (true) {
        // With 4 tables and 1 left the slider stands at 0.75. An empty list would divide by zero,
        // so it skips the slider and leaves the loop at once.
        if (StartUpWnd::Exist() && !names.empty())
            StartUpWnd::Instance()->UpdateSlider(1 - static_cast<float>(m_tablesLeft) / names.size());
        // Tested after the slider is moved, so that it gets to 1 before the loop ends.
        if (m_tablesLeft < 1)
            break;
        co_await Engine::NextFrame();
    }
    OnFinishLoadTables();
}

// A failed table is counted off too; otherwise the wait in LoadAllTables would never end.
void HomeScene::CountOffTable(bool isLoaded) {
    --m_tablesLeft;
    if (isLoaded)
        GameLog::Debug("Preload Config Files Count {}", m_tablesLeft);
    else
        GameLog::Error("A table could not be preloaded; the start-up goes on without it");
}

void HomeScene::OnFinishLoadTables() {
    InitAllTables();
    GameScene::Instance->InitGameScene();
    LoadGameScene();
    // There is no root when its template is missing; the scene change goes ahead regardless.
    if (const Ref<MainScript> root = MainScript::Instance())
        root->OnFinishLoadTables();
}

void HomeScene::InitAllTables() {
    SongDataManager::Instance().Init();
    SongConfigManager::Instance().Init();
}

void HomeScene::LoadGameScene() {
    Engine::Scene::Load("Game");
}

}  // namespace ZorvikFramework
