#pragma once

#include "Engine/Animation/Tween.h"
#include "Framework/Framework.h"

namespace Engine {
class Text;
}

/// Rolls the label on its object up from 0 to the number in `Result`, which stays unseen until then.
class CountUp : public Engine::Component {
public:
    Ref<Engine::Text> Result;
    float Seconds = 0.9f;

    static void Describe(Engine::Fields<CountUp>& fields);

    void Play();

private:
    void OnCreate() override { ShowResult(false); }
    void ShowResult(bool shown);

    Engine::Tween m_roll;
};
