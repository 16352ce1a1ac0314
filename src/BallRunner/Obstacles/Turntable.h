#pragma once

#include "Framework/Framework.h"

class Rotater;

/// The prize wheel that the last flight ends on.
class Turntable : public Engine::Component {
public:
    static inline Ref<Turntable> Instance;

    // Its two looks. Each has a spinning child "chassis".
    Ref<Object> NormalTurntableGo;
    Ref<Object> NewTurntableGo;

    static void Describe(Engine::Fields<Turntable>& fields);

    void SetActive(bool active);
    void StopRotate();

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;

    Ref<Rotater> m_rotate;
};

/// One slice of the wheel.
class TurntableFan : public Engine::Component {
public:
    float Mul = 1;
    Ref<Object> DamuzhiGo;  // holds the particles that cheer a hit
    Ref<Object> FlashGo;

    static void Describe(Engine::Fields<TurntableFan>& fields);

    void Play();
};
