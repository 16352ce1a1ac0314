#pragma once

#include "Engine/Animation/Ease.h"
#include "Framework/Framework.h"
#include "Run/AutoRunner.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {
class Animator;
class Material;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
class SplineFollower;
}  // namespace Engine

class Character;
class EndTrailHair;
class PlayerChangeSkin;

enum class EPlayerState { None, Idle, Run, Swing, Final, LieDown, Bareheaded, Fall, FinishUpStair, Success, Surfing };
enum class ECauseofdeath { None, Saw, Fall };

/// The runner: her states, her way along the track and the steering.
/// The root goes forward; its child, the body, goes sideways, and up and down with the ground.
class PlayerController : public Engine::Component {
public:
    static inline Ref<PlayerController> Instance;
    /// Units a second; the track is laid out for this speed.
    static constexpr int kRunSpeed = 10;
    /// The outer lanes' distance from the middle.
    static constexpr float kMaxBoundary = 2;

    // Set in the template.
    Ref<Engine::Animator> PlayerAnimator;
    Ref<Engine::MeshRenderer> CurrentHair;     // the hair on her head
    Ref<Engine::Component> HairPlaneCollider;  // what the long hair lies on
    Ref<Object> PonyTailHair;
    std::vector<Ref<Object>> LongHair;
    std::vector<Ref<Engine::MeshRenderer>> NeedChangeHairColorHairMaterials;
    Ref<::EndTrailHair> EndTrailHair;
    std::shared_ptr<Engine::Material> mat;  // if set, it is told her place as "_Pos"
    Ref<Object> FinishCameraLookatPoint;
    Ref<Engine::ParticleSystem> MagnetEffect, HitDoorEffect, EmojiPs, ChangeSkinPs;

    int Player_Speed = kRunSpeed;  // 0 during a pause
    bool isMouseDown = false;
    ECauseofdeath Causeofdeath = ECauseofdeath::None;
    int AccurateDeath = 0;  // how often she was found over nothing since the last revive offer
    float PlayerBeforeStairY = 0;
    Ref<Character> CharacterSc;

    static void Describe(Engine::Fields<PlayerController>& fields);

    EPlayerState PlayerState() const { return m_state; }
    EPlayerState GetPlayerState() const { return m_state; }
    /// Runs the state's entry actions.
    void SetPlayerState(EPlayerState state);
    /// Where she is in the song, in seconds; negative during the lead-in.
    float TrackTime() const;

    /// The body.
    Object& GetControllerPlayer() const { return *m_body; }
    Object& GetHeadPoint() const { return *m_headPoint; }
    Object& GetStarPoint() const { return m_body->Require("EffectContent/StarPoint"); }
    Engine::Rigidbody& GetPlayerRigibody() const;
    Engine::SplineFollower& GetPlayerSplineFollower() const;
    PlayerChangeSkin& GetPlayerChangeSkin() const;
    /// Fills the references in from the names of her parts.
    void CopyTransform();

    /// Locked, the body neither falls nor is lifted by the ground.
    void LockRigibodyY();
    void UnlockRigibodyY();
    void SetKinematic(bool kinematic);
    /// Notes the body's height, and puts it back.
    void GetPlayerY() { PlayerBeforeStairY = m_body->LocalPosition().y; }
    void SetPlayerY() { m_body->SetLocalY(PlayerBeforeStairY); }
    void SetChildV3(float x, float y, float z) { m_body->SetLocalPosition({x, y, z}); }
    void SetPlayerXToZero();
    /// Leaves the camera where she is now, until `SetReviveCamera`.
    void PlayerFail();
    void SetReviveCamera();

    /// Hangs her on a swing's seat for that many units.
    void BoardSwing(Ref<Object> chair, float poleLength);
    void SetChair(Ref<Object> chair, float poleLength);
    /// Throws her up by `height` within `seconds`.
    void JumpOffFan(float height, float seconds);
    void CompleteSurf();

    void PlayerAniTrigger(std::string_view name);
    void PlayTakeDropAni() { PlayerAniTrigger("TakeDrop"); }
    /// A negative index first picks a new face at random.
    void RandomPlayEmojiPs(int index);
    void ShowMagnetEffct();
    void HideMagnetEffect();
    /// Double hair shows on the pickups, and not on her.
    void IsShowDoubleHairEffect(bool /*shown*/) {}
    void SetHairColorMaterial(const std::shared_ptr<Engine::Material>& material);
    void ShowPonyTail() { PonyTailHair->SetActive(true); }
    void ShowCurrentHair(bool shown);
    void HideLongHair();

    /// One step of the developers' automatic steering, along the rows that it was given.
    void AutoRun(EPlayerState state);
    void SetNotes(std::vector<NoteData> rows) { m_autoRunner.SetNotes(std::move(rows)); }
    /// Has it leave the pickups to a magnet for a while.
    void NoteMagnetPickup() { m_autoRunner.NoteMagnetPickup(); }

    /// An angle from 0 to 360 as one from -180 to 180.
    static float CheckAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
    /// The lanes whose digits are in the text, from the left.
    static std::vector<int> GetIntArrayByString(std::string_view text);
    static void TestTrigger();

private:
    // PlayerController.cpp
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void ReadDeveloperKeys();
    void CheckGround();
    void ShowSwinging(bool swinging);
    static Engine::Routine OverPlayTime(float seconds, Engine::Ease ease, std::function<void(float)> show);

    // PlayerControllerMoves.cpp
    void MoveForward(Object& carrier, float distance);
    /// The sideways way that this frame's drag asks for; none while the pointer is up.
    std::optional<float> TakeDrag();
    void StepRun(float distance);
    void StepSwing(float distance);
    void LeaveSwing();
    Engine::Routine Jump(float height, float seconds);
    void StopJump();
    void StartSurf();
    void StepSurf(float distance);
    void DressForSurf(bool surfing);
    Engine::Routine LandFromSurf();

    // PlayerControllerEndings.cpp
    void Fall();
    void ApproachFinish();
    Engine::Routine ClimbFinishStair();
    void EnterSpiral();
    void StepSpiral(float distance);
    void Celebrate(float secondsToConfetti, float secondsToResults);

    Ref<Object> m_body;
    Ref<Object> m_headPoint;
    Ref<Object> m_rayPoint;
    Ref<Engine::SplineFollower> m_follower;

    EPlayerState m_state = EPlayerState::Idle;
    std::optional<float> m_lastPointerX;
    double m_roundedAway = 0;  // what the float z has lost so far
    int m_framesSinceRay = 0;

    Ref<Object> m_swingChair;
    float m_swingPoleLength = 0;
    Engine::RoutineHandle m_jump;
    std::shared_ptr<Engine::Material> m_skinBeforeSurf;
    float m_spiralTop = 0;
    AutoRunner m_autoRunner;
};
