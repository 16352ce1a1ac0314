/*
 * Resolves a control from a path or a handle, then changes its text, visibility, fill or pointer
 * actions. `Control` reports a path that leads nowhere, while the `FindControl` pair does the
 * walking and stays silent. The setters go through `Control` and do nothing more when it gives
 * none. The derived view supplies the root that paths start from and the owner that actions are
 * tied to.
 */
#include "Framework/Windows/Controls.h"

#include "Engine/Core/Strings.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Framework/Windows/EventTriggerListener.h"

namespace ZorvikFramework {

namespace {

// Gives an owner at most one action on a signal. `OnClick` and `OnPress` use different signals, so
// neither replaces the other's action.
void Rewire(Signal<EventTriggerListener::Event>& signal, const Owner& owner, std::function<void()> action) {
    signal.Remove(owner);
    signal.Add(owner, std::move(action));
}

}  // namespace

Ref<Object> Controls::Control(ControlName control) const {
    // A handle skips the walk and the root check, so a null handle gives none without a fault.
    return control.m_path.empty() ? control.m_object : Control(control.m_path, ControlRoot());
}

Ref<Object> Controls::Control(std::string_view path, Ref<Object> parent) const {
    const Ref<Object> found = FindControl(path, parent);
    // A missing parent or root means that there is nothing to search yet or any more, which is no
    // error of the template.
    if (!found && parent && ControlRoot())
        Engine::Log::Fault("{} has no control '{}'", parent->Path(), path);
    return found;
}

Ref<Object> Controls::FindControl(std::string_view path, Engine::Search search) const {
    return FindControl(path, ControlRoot(), search);
}

Ref<Object> Controls::FindControl(std::string_view path, Ref<Object> parent, Engine::Search search) const {
    // Without a root even a valid `parent` is ignored, so look-ups stop together with the view.
    Ref<Object> found = ControlRoot() ? std::move(parent) : nullptr;
    // For "Content/Title" this finds Content first, then Title below it. Once a name is missing,
    // `found` stays null and the remaining names are skipped.
    for (const std::string& name : Engine::Split(path, '/')) {
        if (found)
            found = found->FindBelow(name, search);
    }
    return found;
}

void Controls::SetText(ControlName control, std::string text) const {
    const Ref<Object> object = Control(std::move(control));
    if (!object)
        return;
    if (const Ref<Engine::Text> label = object->GetBelow<Engine::Text>(Engine::Search::All))
        label->SetText(std::move(text));
    else
        Engine::Log::Fault("{} has no text", object->Path());
}

void Controls::SetText(ControlName control, int number) const {
    SetText(std::move(control), std::to_string(number));
}

void Controls::SetVisible(ControlName control, bool visible) const {
    if (const Ref<Object> object = Control(std::move(control)))
        object->SetActive(visible);
}

bool Controls::IsVisible(ControlName control) const {
    const Ref<Object> object = Control(std::move(control));
    return object && object->IsActive();
}

void Controls::SetFill(ControlName control, float amount) const {
    if (const Ref<Engine::Image> image = Control<Engine::Image>(std::move(control)))
        image->FillAmount = Engine::Clamp01(amount);
}

void Controls::OnClick(ControlName control, std::function<void()> action) {
    // `Get` passes a missing control on as null, so nothing is wired; otherwise the first wiring
    // adds the listener.
    if (const Ref<EventTriggerListener> listener = EventTriggerListener::Get(Control(std::move(control))))
        Rewire(listener->onPointerClick, ControlOwner(), std::move(action));
}

void Controls::OnPress(ControlName control, std::function<void()> action) {
    // Listens to `onPointerDown` because `onPress` also fires on release. The click delay does not
    // hold this back.
    if (const Ref<EventTriggerListener> listener = EventTriggerListener::Get(Control(std::move(control))))
        Rewire(listener->onPointerDown, ControlOwner(), std::move(action));
}

}  // namespace ZorvikFramework
