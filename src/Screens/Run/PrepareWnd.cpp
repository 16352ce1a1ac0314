#include "Screens/Run/PrepareWnd.h"

#include "Data/DataManager.h"
#include "Engine/Animation/Animator.h"
#include "Framework/App/GlobalFunc.h"
#include "Run/CMCameraManager.h"
#include "Run/GameController.h"
#include "Run/GameManager.h"
#include "Run/Hair/Character.h"
#include "Run/PlayerController.h"
#include "Screens/Run/IngameWnd.h"

void PrepareWnd::OnOpen() {
    IngameWnd::CloseIfOpen();
    GameManager::Instance().IsCanShowDoorReward = true;
    GameManager::Instance().LastSongData = GameManager::Instance().CurrentSongData();
    GameController::Instance->IsPlay = false;
    DataManager::FirstStart = false;
    PlayerController::Instance->CharacterSc->InitializeHair();
    OnPress("StartBtn", [] { Engine::Launch(PlayerController::Instance, TurnBack1()); });
}

Engine::Routine PrepareWnd::TurnBack1() {
    PlayerController& player = *PlayerController::Instance;
    player.PlayerAniTrigger("TurnBack");
    player.PlayerAnimator->Self().SetRotation({});
    GameController::Instance->IsPlay = true;
    CloseIfOpen();
    CMCameraManager::Instance->SetCurrentCameraType(ECameraType::Road);

    co_await GlobalFunc::AniCompleteCallback(player.PlayerAnimator, "Body_TurnAround", 1);
    player.isMouseDown = true;
    StartGame();
}

void PrepareWnd::StartGame() {
    DataManager::IsFirstStart = false;
    GameManager::Instance().LastStartCount = 0;
    GameController::Instance->IsPlay = true;
    PlayerController::Instance->SetPlayerState(EPlayerState::Run);
    GlobalFunc::OpenWnd<IngameWnd>();
    GameController::Instance->PlayMusicAfterLeadIn();
}
