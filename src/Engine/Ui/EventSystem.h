#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Ui/PointerEvent.h"

#include <vector>

namespace Engine {

/// Turns a frame's input into events for the components under the pointer.
class EventSystem {
public:
    static EventSystem& Instance();

    void Process(const InputFrame& input);

    const Ref<Object>& Selected() const { return m_selected; }
    void Select(Ref<Object> object);

private:
    void Hover();
    void Press();
    void Drag();
    void Release();
    void SendKeys(const InputFrame& input);

    PointerEvent m_event;
    std::vector<Ref<Object>> m_hovered;  // what is hit and its ancestors
    Ref<Object> m_pressed;
    Ref<Object> m_dragged;
    bool m_dragging = false;
    Ref<Object> m_selected;
};

}  // namespace Engine
