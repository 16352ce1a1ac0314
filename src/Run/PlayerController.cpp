// The runner's states, and the small things that others ask of her.

#include "Run/PlayerController.h"

#include "Data/ConstData.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SplineFollower.h"
#include "Engine/Animation/SpringCollider.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/SpriteManager.h"
#include "Framework/Core/Timer.h"
#include "Run/CMCameraManager.h"
#include "Run/Finish/EndTrailHair.h"
#include "Run/GameController.h"
#include "Run/GameManager.h"
#include "Run/Hair/Character.h"
#include "Run/Looks/PlayerChangeSkin.h"
#include "Screens/Run/ReviveWnd.h"
#include "Track/TrackPlan.h"

REGISTER_COMPONENT(PlayerController);

namespace {

constexpr float kFinishPace = 0.8f;  // of the running speed
// Counted in frames, not seconds, so the ray is cast more often at a higher frame rate.
constexpr int kFramesBetweenRays = 5;
constexpr float kRayReach = 1000;
// The misses need not follow each other: a ray that meets road leaves AccurateDeath as it is.
constexpr int kMissesToFall = 2;

}  // namespace

void PlayerController::Describe(Engine::Fields<PlayerController>& fields) {
    fields.Add("PlayerAnimator", &PlayerController::PlayerAnimator)
        .Add("CurrentHair", &PlayerController::CurrentHair)
        .Add("HairPlaneCollider", &PlayerController::HairPlaneCollider)
        .Add("PonyTailHair", &PlayerController::PonyTailHair)
        .Add("LongHair", &PlayerController::LongHair)
        .Add("NeedChangeHairColorHairMaterials", &PlayerController::NeedChangeHairColorHairMaterials)
        .Add("EndTrailHair", &PlayerController::EndTrailHair)
        .Add("mat", &PlayerController::mat)
        .Add("FinishCameraLookatPoint", &PlayerController::FinishCameraLookatPoint)
        .Add("MagnetEffect", &PlayerController::MagnetEffect)
        .Add("HitDoorEffect", &PlayerController::HitDoorEffect)
        .Add("EmojiPs", &PlayerController::EmojiPs)
        .Add("ChangeSkinPs", &PlayerController::ChangeSkinPs);
}

// The named parts must be there already, since the per-frame code and the getters use them
// untested.
void PlayerController::OnCreate() {
    Instance = this;
    CharacterSc = Self().Require<Character>();
    m_body = Self().Require("FemalePlayer");
    m_headPoint = m_body->Require("EffectContent/HeadPoint");
    m_rayPoint = m_body->Require("EffectContent/Ray");

    m_follower = Self().GetOrAdd<Engine::SplineFollower>();
    m_follower->Speed = 0;  // she sets the pace herself, so that a pause stops the ride
    m_follower->OnArrived.Add(this, [this] { CompleteSurf(); });
    // She starts locked, so the body keeps its height until something unlocks it.
    LockRigibodyY();
}

void PlayerController::OnFirstFrame() {
    // The camera manager is used without a test, so it has to exist by her first frame.
    CMCameraManager& cameras = *CMCameraManager::Instance;
    cameras.SetFollowTarget(m_body);
    cameras.SetFinishCameraLookAt(FinishCameraLookatPoint);
    cameras.SetEndCameraLookAt(m_body);
    PonyTailHair->SetActive(false);
}

void PlayerController::OnUpdate() {
    // Stands before the check for play, so the material keeps her place even while the run is
    // halted.
    if (const Vec3 place = Self().Position(); mat)
        mat->SetColor("_Pos", {place.x, place.y, place.z, 0});
    // Fall, Bareheaded and Celebrate clear IsPlay, and this is where that stops the ground check
    // and the movement.
    if (!GameController::Instance || !GameController::Instance->IsPlay)
        return;

    ReadDeveloperKeys();
    // Goes before the switch: if it sets the Fall state, the switch finds nothing to do and she
    // takes no further step in this frame.
    CheckGround();

    // At speed 10 a frame of 0.02 s gives 0.2 units. A pause sets the speed to 0, and the distance
    // with it.
    const float distance = Player_Speed * Engine::Time::Delta();
    switch (m_state) {
    case EPlayerState::Run: return StepRun(distance);
    case EPlayerState::Swing: return StepSwing(distance);
    case EPlayerState::Surfing: return StepSurf(distance);
    case EPlayerState::Final:
    // The finish pace turns a step of 0.2 units into 0.16.
    case EPlayerState::FinishUpStair: return MoveForward(Self(), distance * kFinishPace);
    case EPlayerState::LieDown: return StepSpiral(distance);
    default: return;
    }
}

// The state is stored before its entry actions run, so whatever they call already sees the new
// one. Setting the present state again repeats its entry actions.
void PlayerController::SetPlayerState(EPlayerState state) {
    const EPlayerState previous = std::exchange(m_state, state);
    // Set on every change, so leaving the fall for any state ends its animation.
    PlayerAnimator->SetBool("Fall", state == EPlayerState::Fall);
    switch (state) {
    case EPlayerState::Run:
        // Only a run that follows a swing clears the swing animation; other entries into Run must
        // not call Action_PlaySwingLiuXing again.
        if (previous == EPlayerState::Swing)
            ShowSwinging(false);
        // Undoes the switching off by the swing or the spiral, so the long hair lies on its plane
        // again.
        HairPlaneCollider->SetEnabled(true);
        CMCameraManager::Instance->SetCurrentCameraType(ECameraType::Road);
        PlayerAnimator->SetBool("Run", true);
        return;
    case EPlayerState::Swing:
        ShowSwinging(true);
        HairPlaneCollider->SetEnabled(false);
        LockRigibodyY();
        CMCameraManager::Instance->SetCurrentCameraType(ECameraType::Swing);
        return;
    case EPlayerState::Surfing: return StartSurf();
    case EPlayerState::Fall: return Fall();
    case EPlayerState::Bareheaded:
        // Play stops and the cause is noted before the window opens, so both are settled by the
        // time it appears.
        GameController::Instance->IsPlay = false;
        Causeofdeath = ECauseofdeath::Saw;
        PlayerAniTrigger("Dance0");
        GlobalFunc::OpenWnd<ReviveWnd>();
        return;
    case EPlayerState::Final: return ApproachFinish();
    case EPlayerState::FinishUpStair:
        ApproachFinish();
        // The routine raises only the body, while OnUpdate goes on moving her forward in this
        // state; together they make the climb.
        StartRoutine(ClimbFinishStair());
        return;
    case EPlayerState::LieDown: return EnterSpiral();
    case EPlayerState::Success: return Celebrate(3.1f, 1);
    case EPlayerState::None:
    case EPlayerState::Idle: return;
    }
}

void PlayerController::ShowSwinging(bool swinging) {
    PlayerAnimator->SetBool("Swing", swinging);
    GameManager::Instance().Action_PlaySwingLiuXing();
}

void PlayerController::CheckGround() {
    // The counter goes up on a surf too, though no ray is cast, so the first check after a longer
    // surf comes at once.
    if (++m_framesSinceRay < kFramesBetweenRays || m_state == EPlayerState::Surfing)
        return;
    m_framesSinceRay = 0;

    // "Plane" lies far under the whole track, so seeing it means that there is no road in between.
    const auto hit = Engine::Physics::Raycast({m_rayPoint->Position(), -Engine::kUp}, kRayReach);
    const bool isOverNothing = hit && hit->Struck->Self().Name() == "Plane";
    // The count comes last in the condition, so only misses while running add to it. Two misses at
    // five frames apart are enough for a fall.
    if (isOverNothing && m_state == EPlayerState::Run && ++AccurateDeath >= kMissesToFall) {
        SetPlayerState(EPlayerState::Fall);
        GameLog::Error("嗝屁");
    }
}

void PlayerController::ReadDeveloperKeys() {
    using Engine::Input::DeveloperKeyPressed;
    if (DeveloperKeyPressed(Engine::Key::T)) {
        ShowPonyTail();
        CharacterSc->ExecuteAddHair(44);
        Self().SetPosition({0, 0, 188});
        GameManager::Instance().SetScore(800);
    }
    if (DeveloperKeyPressed(Engine::Key::Q)) {
        GameManager::Instance().SetIsDoubleHair(true);
        Timer::After(this, ConstData::DoubleHairTime, [] {
            GameLog::Error("MyTimer.GetInstance().StartTimer(5,5,(a,b)=>");
            GameManager::Instance().SetIsDoubleHair(false);
        });
    }
    if (DeveloperKeyPressed(Engine::Key::E))
        PlayTakeDropAni();
}

// A tween would go on through a pause, and leave her at a height that belongs further down the track.
Engine::Routine PlayerController::OverPlayTime(float seconds, Engine::Ease ease, std::function<void(float)> show) {
    // Time is added only outside a pause; during one, the same value is shown again each frame.
    // `show` is taken by value, so it lives in the routine's frame across the waits.
    for (float played = 0; played < seconds;) {
        show(Engine::Eased(ease, played / seconds));
        co_await Engine::NextFrame();
        if (!GameManager::Instance().PauseGame)
            played += Engine::Time::Delta();
    }
    // The last frame rarely lands exactly on the end, so the final value is shown on its own. With
    // zero seconds it is the only one.
    show(1);
}

float PlayerController::TrackTime() const {
    // At z = 188 the first term is 18.8 s, from which the lead-in is taken. At z = 0 the result is
    // the whole lead-in as a negative number.
    return Self().Position().z / kRunSpeed - ConstData::SpawnDelayTimeToSecond;
}

PlayerChangeSkin& PlayerController::GetPlayerChangeSkin() const {
    return *Self().GetBelow<PlayerChangeSkin>(Engine::Search::All);
}

Engine::Rigidbody& PlayerController::GetPlayerRigibody() const {
    return m_body->Require<Engine::Rigidbody>();
}

Engine::SplineFollower& PlayerController::GetPlayerSplineFollower() const {
    return *m_follower;
}

// Each name must be found below her, as the results are used untested. ChangeSkinPs and mat are
// not filled in here.
void PlayerController::CopyTransform() {
    const auto part = [this](std::string_view name) { return Self().FindBelow(name); };
    PlayerAnimator = part("CharacterChanger_body")->Get<Engine::Animator>();
    // Only the starting style; PlayerChangeSkin::SetHeadHairObj replaces it when another is shown.
    CurrentHair = part("2001")->Get<Engine::MeshRenderer>();
    HairPlaneCollider = part("Plane")->Get<Engine::SpringPlane>();
    PonyTailHair = part("PonyTailHair");
    // Needs PonyTailHair from the line before. The leading :: is required because the member of
    // the same name hides the class.
    EndTrailHair = PonyTailHair->Get<::EndTrailHair>();
    FinishCameraLookatPoint = part("FinishCameraLookatPoint");
    MagnetEffect = part("MagnetEffect")->Get<Engine::ParticleSystem>();
    HitDoorEffect = part("HitDoorEffect")->Get<Engine::ParticleSystem>();
    EmojiPs = part("Emoji")->Get<Engine::ParticleSystem>();
    LongHair = {part("Loose"), part("Bunches"), part("Plait")};
    // Emptied first, so a second call does not list the trails twice.
    NeedChangeHairColorHairMaterials.clear();
    for (const Ref<Object>& trail : LongHair)
        NeedChangeHairColorHairMaterials.push_back(trail->Get<Engine::MeshRenderer>());
}

void PlayerController::LockRigibodyY() {
    GetPlayerRigibody().Locked = true;
}

void PlayerController::UnlockRigibodyY() {
    GetPlayerRigibody().Locked = false;
}

void PlayerController::SetKinematic(bool kinematic) {
    GetPlayerRigibody().IsKinematic = kinematic;
}

void PlayerController::SetPlayerXToZero() {
    // Changes only the body's local x, so the stair climb can set its height at the same time.
    Engine::Tween::LocalMoveX(m_body, 0, 1);
}

void PlayerController::PlayerAniTrigger(std::string_view name) {
    PlayerAnimator->SetTrigger(name);
}

void PlayerController::RandomPlayEmojiPs(int index) {
    // With an index of zero or more the face picked last is played again; the number itself
    // selects nothing.
    if (index < 0)
        SpriteManager::Instance().EmojiMat()->SetTexture("_MainTex", SpriteManager::Instance().RandomEmoji());
    EmojiPs->Play();
}

void PlayerController::ShowMagnetEffct() {
    MagnetEffect->Play();
}

void PlayerController::HideMagnetEffect() {
    MagnetEffect->Stop();
}

void PlayerController::SetHairColorMaterial(const std::shared_ptr<Engine::Material>& material) {
    for (const Ref<Engine::MeshRenderer>& renderer : NeedChangeHairColorHairMaterials) {
        // Hidden trails keep their old material, which is why PlayerChangeSkin::ShowTrailOf copies
        // the shown one's before it switches.
        if (renderer->Self().IsActive())
            renderer->SetMaterial(material);
    }
}

void PlayerController::ShowCurrentHair(bool shown) {
    CurrentHair->Self().SetActive(shown);
}

void PlayerController::HideLongHair() {
    for (const Ref<Object>& hair : LongHair)
        hair->SetActive(false);
}

// Walks over the lanes and not the text, so the result is in order and free of duplicates: "10"
// gives 0 and 1, "11" gives 1 once. Other characters are ignored, and an empty text gives an empty
// list.
std::vector<int> PlayerController::GetIntArrayByString(std::string_view text) {
    std::vector<int> lanes;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (text.find(static_cast<char>('0' + lane)) != text.npos)
            lanes.push_back(lane);
    }
    return lanes;
}

void PlayerController::TestTrigger() {
    GameLog::Error("触发trigger");
}
