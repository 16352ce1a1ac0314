#pragma once

#include "Engine/Ui/Selectable.h"

namespace Engine {

/// A value along a horizontal bar. Its fill and its handle span their parents' width.
class Slider : public Selectable, public DragHandler {
public:
    /// Also for changes made by code, and only when the value differs.
    Signal<float> OnValueChanged;

    Slider() { Sinks = GreysOut = false; }
    static void Describe(Fields<Slider>& fields);

    float Value() const { return m_value; }
    /// Clamps it to the range.
    void SetValue(float value);
    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { ShowValue(); }
    void ShowValue();

    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
    bool m_wholeNumbers = false;
    Ref<RectTransform> m_fill;
    Ref<RectTransform> m_handle;
};

}  // namespace Engine
