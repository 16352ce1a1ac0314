// How a run ends: in a fall, at the top of the finish stair, or on the spiral.

#include "Data/ConstData.h"
#include "Data/FinishScoreDataManager.h"
#include "Data/SoundTagType.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Animation/VirtualCamera.h"
#include "Engine/Physics/Collider.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/SoundManager.h"
#include "Framework/Core/Timer.h"
#include "Run/CMCameraManager.h"
#include "Run/Finish/RoadFinish.h"
#include "Run/GameController.h"
#include "Run/GameManager.h"
#include "Run/PlayerController.h"
#include "Screens/Run/ReviveWnd.h"
#include "Screens/Run/SettlementWnd.h"
#include "Track/SpawnItem.h"

namespace {

constexpr float kFallSeconds = 1.3f;

// The full stair is 12 × 0.4917 = 5.9 units high and takes 12 × 0.3367 = 4.04 s to climb.
constexpr int kStairSteps = 12;
constexpr float kStairRise = 0.49166667f;
constexpr float kSecondsPerStep = 0.33666667f;
constexpr float kRunOutOnStep = 0.2f;  // seconds
constexpr float kRunOutOnTop = 2;

constexpr int kSpiralMultiple = 25;
constexpr float kSpiralRise = 0.2384615f;
constexpr float kSpiralTurn = 75;  // degrees a second
constexpr float kSpiralPace = 1 / 1.5f;

/// Two thirds of what the song's hair is worth reach the top; everyone gets the first step.
int FinishMultiple(int score, int totalHairScore) {
    // Returning here also keeps a song without hair from dividing zero by zero.
    if (score <= 0)
        return 1;
    // A score of 400 out of 1000 gives 0.4 × 1.5 = 0.6, and 0.6 × 12 = 7.2 is cut to 7 steps. From
    // two thirds upwards the share stays at 1.
    const float share = std::min(static_cast<float>(score) / static_cast<float>(totalHairScore) * 1.5f, 1.0f);
    // A score of 50 out of 1000 comes to 0.9, which the cast turns into 0, so the lower bound
    // lifts it to 1.
    return std::max(static_cast<int>(share * kStairSteps), 1);
}

Engine::VirtualCamera& CurrentCamera() {
    return CMCameraManager::Instance->GetCamera(CMCameraManager::Instance->CurrentCameraType());
}

void ShowResults() {
    GlobalFunc::OpenWnd<SettlementWnd>();
    SoundManager::Instance().StopSound(SoundTagType::Final);
}

}  // namespace

void PlayerController::Fall() {
    GameController::Instance->IsPlay = false;
    Causeofdeath = ECauseofdeath::Fall;
    StopJump();
    // The tween below moves the root, and a locked body adds no fall of its own to that.
    LockRigibodyY();
    m_body->Require<Engine::CapsuleCollider>().SetEnabled(false);
    SoundManager::Instance().PauseMusic();

    // Must come before the drop starts, because it marks the place where the body is now.
    PlayerFail();

    const Vec3 drop{0, -ConstData::PlayerDeadHeight, ConstData::PlayerDeadOffsetZ};
    Engine::Tween::Move(Self(), Self().Position() + drop, kFallSeconds).OnComplete(this, [] {
        GlobalFunc::OpenWnd<ReviveWnd>();
    });
}

void PlayerController::PlayerFail() {
    const Ref<Object> lastSeen = Object::Create("FallPoint", GameController::Instance->NeedRecyleContent);
    lastSeen->SetPosition(m_body->Position());
    // The marker does not move, so the camera stays behind while she drops. Only the current
    // camera is changed.
    CurrentCamera().Follow = lastSeen;
}

void PlayerController::SetReviveCamera() {
    CMCameraManager::Instance->SetFollowTarget(m_body);
}

void PlayerController::ApproachFinish() {
    LockRigibodyY();
    SoundManager::Instance().PlaySound(SoundTagType::Final);
    SetPlayerXToZero();
    CMCameraManager::Instance->SetRoadCMDeadZoneWidth(0);
}

Engine::Routine PlayerController::ClimbFinishStair() {
    CMCameraManager::Instance->SetCameraXToZero(ECameraType::Road);
    const int steps = FinishMultiple(GameManager::Instance().Score(), SpawnItem::Instance->TotalHairScore);
    GameManager::Instance().multiple = steps;

    // The climb is added to the height she arrives with. Six steps take 2.02 s and raise her by
    // 2.95 units.
    const float start = m_body->LocalPosition().y;
    co_await OverPlayTime(steps * kSecondsPerStep, Engine::Ease::Linear, [=, this](float t) {
        m_body->SetLocalY(start + steps * kStairRise * t);
        // The index grows with the climb: with six steps it is 3 halfway up, and 6 at the end.
        RoadFinish::showEffectByIndex(static_cast<int>(steps * t));
    });
    // Until the timer ends she is still in FinishUpStair and goes on forward, about 16 units at
    // the top.
    Timer::After(this, steps == kStairSteps ? kRunOutOnTop : kRunOutOnStep,
                 [this] { SetPlayerState(EPlayerState::Success); });
}

void PlayerController::EnterSpiral() {
    // Unlocked, the body is lifted by the ground as the root moves on; StepSpiral relies on that
    // to reach its height.
    UnlockRigibodyY();
    CMCameraManager::Instance->SetCurrentCameraType(ECameraType::Finish);
    HairPlaneCollider->SetEnabled(false);
    GameManager::Instance().multiple = kSpiralMultiple;
    // A height in the world, not a climb from where she enters. Step 10 gives (10 + 0.7) ×
    // 0.2384615, about 2.55.
    m_spiralTop = (FinishScoreDataManager::Instance().GetStep(GameManager::Instance().Score()) + 0.7f) * kSpiralRise;
}

void PlayerController::StepSpiral(float distance) {
    if (m_body->Require("PlayerPoint").Position().y < m_spiralTop) {
        // Turning and moving on in each frame bends her way into a circle: a full turn takes 360 /
        // 75 = 4.8 s.
        Self().Rotate({0, kSpiralTurn * Engine::Time::Delta(), 0});
        Self().Translate(Engine::kForward * distance * kSpiralPace);
        return;
    }
    CMCameraManager::Instance->SetFinishCameraLookAt(m_body);
    // Clears IsPlay, so this step is not reached again and the results are scheduled once.
    Celebrate(0.5f, 2);
}

void PlayerController::Celebrate(float secondsToConfetti, float secondsToResults) {
    GameController::Instance->IsPlay = false;
    GameController::Instance->GameTimer = 0;
    LockRigibodyY();
    PlayerAnimator->SetBool("Run", false);
    PlayerAniTrigger("FinishDance");
    CMCameraManager::Instance->SetRoadCameraDistrance(true, CMCameraManager::kNearestDistance);

    Timer::After(this, secondsToConfetti, [] {
        CMCameraManager::Instance->PlayCaiDai();
        SoundManager::Instance().StopMusic();
    });
    // Both timers start now, so the two times are added: the results come 4.1 s after the stair,
    // or 2.5 s after the spiral.
    Timer::After(this, secondsToConfetti + secondsToResults, ShowResults);
}
