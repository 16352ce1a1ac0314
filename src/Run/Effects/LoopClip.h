#pragma once

#include "Engine/Animation/Tween.h"
#include "Framework/Framework.h"

namespace Engine {
class Drawable;
}

/// Slowly reveals a surface by moving its material's "_Clip".
class LoopClip : public Engine::Component {
public:
    Ref<Engine::Drawable> renderer;
    float from = 0;
    float to = 1;

    static void Describe(Engine::Fields<LoopClip>& fields);

    void materialReset();
    void GOLoop(Callback<> done = {});
    /// Settles on the notch before the last one passed.
    void StopLoop();

private:
    float Clip() const;
    Engine::Tween MoveClip(float target, float seconds);

    Engine::Tween m_loop;
};
