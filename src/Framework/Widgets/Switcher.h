#pragma once

#include "Framework/Framework.h"

namespace ZorvikFramework {

/// The looks of an on/off switch: one object for each.
class Switcher : public Engine::Component {
public:
    Ref<Object> turnOn;
    Ref<Object> turnOff;

    static void Describe(Engine::Fields<Switcher>& fields);

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on);

private:
    void OnFirstFrame() override { SetIsOn(m_isOn); }

    bool m_isOn = true;
};

}  // namespace ZorvikFramework
