#pragma once

#include "Framework/Framework.h"

namespace ZorvikFramework {

/// Keeps an object hidden for a while after this one appears.
class DelayEnableAnim : public Engine::Component {
public:
    Ref<Object> target;
    float delay = 0;  // seconds

    static void Describe(Engine::Fields<DelayEnableAnim>& fields);

private:
    void OnCreate() override { target->SetActive(false); }
    void OnFirstFrame() override;
};

}  // namespace ZorvikFramework
