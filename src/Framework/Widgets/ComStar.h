#pragma once

#include "Engine/Ui/Image.h"
#include "Framework/Framework.h"

namespace ZorvikFramework {

/// One star of a rating, which pops when it is lit.
class ComStar : public Engine::Component {
public:
    Ref<Engine::Image> starBg;
    Ref<Engine::Image> star;
    Ref<Object> activeEffect;  // optional particles
    float timeScale = 0.75f;   // multiplies the durations of the pop
    float Threshold = 0;       // the share of the run at which the HUD lights it

    static void Describe(Engine::Fields<ComStar>& fields);

    bool IsActive() const { return m_isActive; }
    /// Lighting a lit star pops it again.
    void ActiveStar(bool lit);

private:
    void OnCreate() override;
    void Pop();
    void Burst();

    bool m_isActive = false;
};

}  // namespace ZorvikFramework
