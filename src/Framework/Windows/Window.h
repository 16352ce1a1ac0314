#pragma once

#include "Framework/Windows/IWindow.h"
#include "Framework/Windows/WindowClasses.h"

namespace ZorvikFramework {

/// The base of the screen class `T`, of which at most one is open. Twins put their common body in a `Base` that derives
/// from `IWindow`.
///
///     class PauseWnd : public Window<PauseWnd> {
///         void OnOpen() override { OnClick("ContinueBtn", [this] { Close(); }); }
///     };
template <class T, class Base = IWindow>
class Window : public Base {
public:
    /// It is open, though perhaps hidden.
    static bool Exist() { return s_open && s_open->WndObject(); }

    /// The open window; while there is none, a fresh unopened one at each call.
    static std::shared_ptr<T> Instance() {
        return Exist() ? std::static_pointer_cast<T>(s_open->shared_from_this()) : std::make_shared<T>();
    }

    static void CloseIfOpen() {
        if (Exist())
            s_open->Close();
    }

    std::string_view ClassName() const final { return kClassName; }

protected:
    using Base::Base;

private:
    Ref<IWindow>& OpenInstance() const final { return s_open; }

    static inline Ref<IWindow> s_open;
    static inline const std::string_view kClassName =
        WindowClasses::Register(Engine::TypeName<T>(), []() -> std::shared_ptr<IWindow> { return Instance(); });
};

}  // namespace ZorvikFramework
