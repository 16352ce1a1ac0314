#pragma once

#include "Engine/Animation/Tween.h"
#include "Framework/Framework.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

class Rotater;

/// The log that chases the ball. Time and misses feed it, good play starves it, and when it is full it rolls over the
/// ball.
class Wood : public Engine::Component {
public:
    // Distances behind the guide marker
    static constexpr float SafeOffset = 3.4f;
    static constexpr float UnSafeOffset = 2;

    // HP
    static constexpr int kFull = 100;
    static constexpr int kSecondGain = 5;
    static constexpr int kMissGain = 8;
    static constexpr int kHitRelief = 10;
    static constexpr int kRampRelief = 5;
    static constexpr int kSpeedUpRelief = 50;
    static constexpr int kReviveRelief = 50;

    static constexpr float kForwardSeconds = 2;

    Ref<Rotater> Rotate;
    Ref<Engine::Animator> BrokeAnim;
    Ref<Engine::ParticleSystem> ObsBrokenEffect;
    Ref<Engine::ParticleSystem> SoundPointBrokenEffect;

    bool IsGoForward = false;  // it neither follows nor gains with time

    static void Describe(Engine::Fields<Wood>& fields);

    int HP() const { return m_hp; }
    /// It has been more than half full since it was last empty; emptying it then breaks it.
    bool ShowHp() const { return m_showHp; }
    void AddHp(int value);
    void ReduceHp(int value);
    /// For each physics step of a moving ball.
    void AddHpPerSecond();

    void FollowGuideTmp();
    void GoForward();
    void OnRevive() { IsGoForward = false; }
    void SetRotate(bool enable);
    /// Closes in on the ball.
    void _ShowHp();

private:
    void OnFirstFrame() override { SetOffset(SafeOffset); }
    void OnContactBegin(Engine::Collider& other) override;

    void CheckOffset();
    void Break();
    void _UnShowHp();
    void SetOffset(float offset);

    int m_hp = 0;
    bool m_showHp = false;
    float m_currentOffset = SafeOffset;
    float m_sinceGain = 0;
    Engine::RoutineHandle m_unShowHpCor;
    Engine::Tween m_showHpCore;
};
