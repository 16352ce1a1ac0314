#pragma once

#include "Framework/Framework.h"

#include <string_view>
#include <vector>

namespace Engine {
class MeshRenderer;
}

/// A lock of hair waiting on the road. It shows its colour and the power-ups, and goes back to the pool if left lying.
class HairData : public Engine::Component {
public:
    static constexpr float kLifetime = 10;  // seconds of play

    int HairColorId = 0;
    std::vector<Ref<Engine::MeshRenderer>> HairRender;
    float timeLeft = kLifetime;

    static void Describe(Engine::Fields<HairData>& fields);

    void SwitchDoubleHairFunc(bool on);
    void SwitchScrollMulticolor(bool on);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void Animate(std::string_view trigger);
    void SetOutline(float width);
};
