#pragma once

#include "BallRunner/IPlayerTrigger.h"

#include <map>
#include <typeindex>

namespace Engine {
class Material;
class ParticleSystem;
class Texture;
}  // namespace Engine

class IPlayerAction;
class IRoad;
class Rampway;
class SoundPoint;
struct RingData;

/// The lane that the auto-run believes the ball is in.
enum class InRoadType { Left, Middle, Right };

/// The ball. It keeps its depth while the roads move towards it, and falls and flies by its own clocks.
class Player : public Engine::Component {
public:
    Ref<Engine::ParticleSystem> LandEffect;
    Ref<Engine::ParticleSystem> ExplodEffect;
    Ref<Engine::ParticleSystem> SpeedUpEffect;
    Ref<Object> TuoWeiGo;  // the trail, shown while it touches a road
    Ref<IPlayerAction> PlayerAction;

    // What the colour themes change.
    std::vector<std::shared_ptr<Engine::Material>> ChangeColorMats;
    std::vector<std::string> ChangeColorNames;
    std::vector<std::shared_ptr<Engine::Texture>> changeColorTextures;
    int DefaultColorIndex = 0;  // the theme it is shown in outside a run

    float Radius = 0;  // its character's
    Signal<> OnFallComplete;

    static void Describe(Engine::Fields<Player>& fields);

    /// Lets it fall; its first landing starts the roads and the music.
    void StartGame();
    /// Holds it where it is.
    void Stop();
    /// Drops it onto the road at a safe ring, at least two seconds back.
    void Revive();
    void EndGame();
    Engine::Routine DelayToWin(float delay);

    void SetParent(Ref<Object> parent);
    void OnChangeDrageSensitive();

    bool CanMove() const { return m_canMove; }
    void SetCanMove(bool canMove);
    bool CanFall() const { return m_canFall; }
    void SetCanFall(bool canFall);
    bool CanFlyUp() const { return m_canFlyUp; }
    void SetCanFlyUp(bool canFlyUp);
    bool IsStopped() const { return !m_canMove && !m_canFall && !m_canFlyUp; }
    /// It can move, and the game is not paused.
    bool IsAdvancing() const;

    /// In seconds of the song.
    float PassTime() const { return m_passTime; }
    float ForwardSpeed() const { return m_forwardSpeed; }
    /// Of its centre over a road's origin, when it rolls.
    float RestingHeight() const;
    Ref<IRoad> CurrentRoad() const { return m_currentRoad; }
    int CurrentRoadNumber() const { return m_currentRoadNumber; }
    bool EnterRoadEnd() const { return m_enterRoadEnd; }
    bool EnterEndRamp() const { return m_enterEndRamp; }

    /// Null after the last.
    const RingData* CurrentNeedHitSoundPointRingData() const;
    /// By its place in `GameManager::SoundPointRingDataLink`.
    void SetCurrentNeedHitSoundPointRingData(std::size_t index);

    /// The run's one handler of that class.
    template <class T>
    T& PlayerTriggerCall();

    // These two push the ball back out of what it has run into.
    void CheckObstacleOverlay(const Engine::Collider& collider);
    void CheckDepartOverlay(const Engine::Collider& collider);
    Engine::Routine _LoopUp(float endValue);

private:
    static constexpr float kDropGravity = 12;  // at the start, and at a revive
    static constexpr float kWinDelay = 0.7f;

    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void Advance();
    void Steer(float units);
    Engine::Routine PlayMusic();
    void Rewind(float passTime, int roadsBack);
    Engine::Routine RunReviveAction();

    // PlayerContacts.cpp
    void OnContactBegin(Engine::Collider& other) override;
    void OnContactEnd(Engine::Collider& other) override;
    template <class T>
    void Enter(Engine::Collider& other);
    template <class T>
    void Crash(Engine::Collider& other);
    void OnEnterColorShow(Engine::Collider& gate);
    void OnEnterFan(Engine::Collider& fan);
    void OnMissTurntable(Engine::Collider& backstop);
    void OnEnterRoadFall(Engine::Collider& gap);
    void OnEnterStar(Engine::Collider& star);
    void OnEnterArrow(Engine::Collider& arrow);
    void OnEnterWaveStart(Engine::Collider& marker);
    void OnEnterRoadEnd(Engine::Collider& marker);

    // PlayerRoads.cpp
    void OnEnterRoad(Engine::Collider& surface);
    void OnExitRoad(Engine::Collider& surface);
    void OnEnterRamp(Engine::Collider& ramp);
    void OnExitRamp();
    void SetOnRoad(bool onRoad);
    void Land();
    void CheckRoadOverlay(const Object& road);
    void GotoEndRoad();
    void BeginLastFlight();
    void Fall();
    void FlyUp();

    // PlayerBeats.cpp
    void OnEnterSoundPoint(Engine::Collider& point);
    void OnHitSoundPoint(const SoundPoint& point);
    void CheckMiss();
    void RetireObstacle();
    void AutoRun();
    Engine::Routine Glide(float units);

    bool m_playerStart = false;
    bool m_canMove = false;
    bool m_canFall = false;
    bool m_canFlyUp = false;
    float m_forwardSpeed = 0;
    float m_passTime = 0;

    Ref<IRoad> m_currentRoad;
    Ref<IRoad> m_lastExitRoad;
    int m_currentRoadNumber = 1;
    bool m_firstEnterRoad = true;
    bool m_enterRoadEnd = true;
    bool m_exitLastRoadBeforeEnterRoadEnd = false;
    bool m_enterEndRamp = false;
    bool m_isEnterTurntableFan = false;

    float m_fallTime = 0;
    float m_gravity = kDropGravity;

    /// Off a ramp: up for the rising half, then down from rest.
    struct Flight {
        Ref<Rampway> Ramp;  // until its gravity has been read
        float Speed = 0;
        float DownForce = 0;  // speed lost each step
        float Time = 0;
        float RisingSeconds = 0;
        float DownTime = 0;
        float Gravity = 0;
    } m_flight;

    std::optional<std::size_t> m_ringToHit;
    std::optional<float> m_missCheckRest;  // seconds for which a hit still holds the miss check off
    float m_lastSoundPointExpEffectTime = -1;

    bool m_isAutoRun = false;
    bool m_canAutoMove = false;
    InRoadType m_inRoadType = InRoadType::Middle;

    std::map<std::type_index, std::unique_ptr<IPlayerTrigger>> m_playerTriggerDic;
    Callback<> m_reviveAction;
    Engine::RoutineHandle m_playMusicCor;
    Engine::RoutineHandle m_delayFallWaitCor;
};

template <class T>
T& Player::PlayerTriggerCall() {
    std::unique_ptr<IPlayerTrigger>& handler = m_playerTriggerDic[typeid(T)];
    if (!handler)
        handler = std::make_unique<T>(*this);
    return static_cast<T&>(*handler);
}
