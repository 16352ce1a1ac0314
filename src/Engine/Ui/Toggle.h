#pragma once

#include "Engine/Ui/Selectable.h"

namespace Engine {

/// A control that a click turns on or off.
class Toggle : public Selectable {
public:
    /// Also for changes made by code, and only when the value differs.
    Signal<bool> OnValueChanged;
    /// Of the toggles below this object that name it, one is on at a time, and a click never turns that one off.
    Ref<Object> Group;

    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return m_on; }
    void SetIsOn(bool on);

    void OnPointerClick(const PointerEvent&) override { SetIsOn(Group || !m_on); }

private:
    void OnEnable() override { ShowState(); }
    void ShowState();

    bool m_on = false;
    Ref<Object> m_shownWhenOn;
    Ref<Object> m_shownWhenOff;
};

}  // namespace Engine
