#pragma once

#include "Framework/Framework.h"

#include <concepts>
#include <string>
#include <string_view>

namespace ZorvikFramework {

/// A control, by its path or by a handle to it or to one of its components. Only ever a parameter.
class ControlName {
public:
    ControlName(const char* path) : m_path(path) {}
    ControlName(const std::string& path) : m_path(path) {}
    ControlName(std::string_view path) : m_path(path) {}
    ControlName(Ref<Object> object) : m_object(std::move(object)) {}
    ControlName(Object& object) : m_object(object) {}
    template <std::derived_from<Engine::Component> T>
    ControlName(const Ref<T>& component) : m_object(component ? &component->Self() : nullptr) {}

private:
    friend class Controls;

    std::string_view m_path;
    Ref<Object> m_object;
};

/// Finds, fills and wires the controls of a window, an item or a `UIWidget`.
///
/// A path is names joined by "/". Each is the first match, ignoring case, in the one before: itself, then depth first,
/// hidden objects included. A path that is missing from the template is a fault. Before the view has an object, and
/// once that is gone, look-ups give none and the setters do nothing.
class Controls {
public:
    Ref<Object> Control(ControlName control) const;
    Ref<Object> Control(std::string_view path, Ref<Object> parent) const;

    /// The control's component, which it must have.
    template <class T>
    Ref<T> Control(ControlName control) const {
        return ComponentOf<T>(Control(std::move(control)));
    }
    template <class T>
    Ref<T> Control(std::string_view path, Ref<Object> parent) const {
        return ComponentOf<T>(Control(path, std::move(parent)));
    }

    /// For a control that the template may lack.
    Ref<Object> FindControl(std::string_view path, Engine::Search search = Engine::Search::All) const;
    Ref<Object> FindControl(std::string_view path, Ref<Object> parent,
                            Engine::Search search = Engine::Search::All) const;

    /// Sets the control's text, or that of the first label inside it.
    void SetText(ControlName control, std::string text) const;
    void SetText(ControlName control, int number) const;
    void SetVisible(ControlName control, bool visible) const;
    /// The control's own flag.
    bool IsVisible(ControlName control) const;
    /// How much of a filled image shows, from 0 to 1.
    void SetFill(ControlName control, float amount) const;

    /// The action ends with this view. Wiring a control again replaces this view's earlier action.
    void OnClick(ControlName control, std::function<void()> action);
    /// The same, for the moment the pointer goes down.
    void OnPress(ControlName control, std::function<void()> action);

protected:
    ~Controls() = default;

private:
    virtual Ref<Object> ControlRoot() const = 0;
    virtual Owner ControlOwner() const = 0;

    template <class T>
    static Ref<T> ComponentOf(const Ref<Object>& object) {
        return object ? &object->Require<T>() : nullptr;
    }
};

}  // namespace ZorvikFramework
