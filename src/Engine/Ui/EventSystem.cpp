/*
 * Turns each input frame into handler calls on scene objects. Process first refreshes the hit
 * object, which pressing and releasing then rely on, and handles keys last, so they go to whatever
 * a press has just selected. Press picks separate targets for pressing, dragging and selecting;
 * Drag and Release work on those remembered targets, wherever the pointer has gone since.
 */
#include "Engine/Ui/EventSystem.h"

#include "Engine/Host/Screen.h"
#include "Engine/Ui/LiveComponents.h"
#include "Engine/Ui/Selectable.h"
#include "Engine/Ui/Ui.h"

namespace Engine {
namespace {

// On a screen 1080 wide the pointer has to travel 21.6 before a press turns into a drag.
constexpr float kDragThreshold = 0.02f;  // of the screen's width

template <class Handler>
Ref<Object> NearestWith(Ref<Object> object) {
    // The search starts at the object itself and yields null when it runs past the root.
    while (object && !FindLive<Handler>(*object))
        object = object->Parent();
    return object;
}

template <class Handler, class... Params, class... Args>
void Send(Ref<Object> object, void (Handler::*event)(Params...), const Args&... args) {
    // A null target is simply skipped, so callers need no check of their own. Each handler runs in
    // its own Guard.
    if (object)
        ForEachLive<Handler>(*object, [&](Handler& handler) { Guard([&] { (handler.*event)(args...); }); });
}

/// The object, unless it is a control that is switched off.
Ref<Object> IfResponsive(Ref<Object> object) {
    // An object without a Selectable passes unchanged.
    const Selectable* control = object ? FindLive<Selectable>(*object) : nullptr;
    return control && !control->IsInteractable() ? nullptr : object;
}

}  // namespace

EventSystem& EventSystem::Instance() {
    static EventSystem system;
    return system;
}

void EventSystem::Process(const InputFrame& input) {
    m_event.Position = input.Pointer;
    m_event.Delta = input.PointerDelta;
    m_event.Wheel = input.Wheel;
    const bool moved = input.PointerDelta != Vec2(0);
    if (moved || input.Pressed || input.Released || input.Wheel != 0)
        Hover();
    if (input.Pressed)
        Press();
    else if (input.Held && moved)
        Drag();
    if (input.Released)
        Release();
    if (m_selected)
        SendKeys(input);
}

void EventSystem::Select(Ref<Object> object) {
    if (object == m_selected)
        return;
    // The new selection is stored first, so Selected() already returns it while the old object
    // handles OnDeselect.
    Send(std::exchange(m_selected, object), &SelectHandler::OnDeselect);
    Send(object, &SelectHandler::OnSelect);
}

void EventSystem::Hover() {
    m_event.Hit = Ui::HitTest(m_event.Position);
    const std::vector<Ref<Object>> before = std::exchange(m_hovered, {});
    // Ancestors count as hovered, so moving between two children of one parent sends the parent
    // neither an exit nor an enter.
    for (Ref<Object> object = m_event.Hit; object; object = object->Parent())
        m_hovered.push_back(object);

    for (const Ref<Object>& object : before) {
        if (std::ranges::count(m_hovered, object) == 0)
            Send(object, &HoverHandler::OnPointerExit, m_event);
    }
    for (const Ref<Object>& object : m_hovered) {
        if (std::ranges::count(before, object) == 0)
            Send(object, &HoverHandler::OnPointerEnter, m_event);
        if (m_event.Wheel != 0)
            Send(object, &HoverHandler::OnScroll, m_event);
    }
}

void EventSystem::Press() {
    m_event.PressPosition = m_event.Position;
    // A switched-off control swallows the press: the search stops at it and does not go on to a
    // handler above.
    m_event.Pressed = m_pressed = IfResponsive(NearestWith<PressHandler>(m_event.Hit));
    // Found independently of the press target, so a button inside a draggable list can be pressed
    // while the list stands ready to drag.
    m_dragged = NearestWith<DragHandler>(m_event.Hit);
    m_dragging = false;
    // Pressing where nothing can be selected passes null and so clears the selection.
    Select(IfResponsive(NearestWith<SelectHandler>(m_event.Hit)));
    Send(m_pressed, &PressHandler::OnPointerDown, m_event);
    Send(m_dragged, &DragHandler::OnPotentialDrag, m_event);
}

void EventSystem::Drag() {
    if (!m_dragged)
        return;
    if (!m_dragging) {
        if (glm::distance(m_event.Position, m_event.PressPosition) < kDragThreshold * Screen::Size().x)
            return;
        m_dragging = true;
        // A drag that belongs to another object takes over from the press, which gets its
        // OnPointerUp now and no click later. If both are one object, it stays pressed until
        // release.
        if (m_pressed != m_dragged)
            Send(std::exchange(m_pressed, nullptr), &PressHandler::OnPointerUp, m_event);
        Send(m_dragged, &DragHandler::OnBeginDrag, m_event);
    }
    Send(m_dragged, &DragHandler::OnDrag, m_event);
}

void EventSystem::Release() {
    // The targets are cleared before any handler runs, so none of them sees a finished gesture as
    // still going on.
    const Ref<Object> pressed = std::exchange(m_pressed, nullptr);
    const Ref<Object> dragged = std::exchange(m_dragged, nullptr);
    Send(pressed, &PressHandler::OnPointerUp, m_event);
    if (std::exchange(m_dragging, false)) {
        Send(NearestWith<DropHandler>(m_event.Hit), &DropHandler::OnDrop, m_event);
        Send(dragged, &DragHandler::OnEndDrag, m_event);
    } else if (pressed == IfResponsive(NearestWith<PressHandler>(m_event.Hit))) {
        Send(pressed, &PressHandler::OnPointerClick, m_event);
    }
}

void EventSystem::SendKeys(const InputFrame& input) {
    // Sent before the keys, so text typed in the same frame as Return is taken in before OnSubmit.
    // It comes without any input too, which lets a caret blink.
    Send(m_selected, &SelectHandler::OnUpdateSelected);
    for (const Key key : input.KeysPressed) {
        switch (key) {
        case Key::Return: Send(m_selected, &SelectHandler::OnSubmit); break;
        case Key::Escape: Send(m_selected, &SelectHandler::OnCancel); break;
        case Key::Left: Send(m_selected, &SelectHandler::OnMove, Vec2(-1, 0)); break;
        case Key::Right: Send(m_selected, &SelectHandler::OnMove, Vec2(1, 0)); break;
        case Key::Up: Send(m_selected, &SelectHandler::OnMove, Vec2(0, 1)); break;
        case Key::Down: Send(m_selected, &SelectHandler::OnMove, Vec2(0, -1)); break;
        default: break;
        }
    }
}

}  // namespace Engine
