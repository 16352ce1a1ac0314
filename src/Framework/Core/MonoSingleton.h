#pragma once

#include "Engine/Host/App.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Core/FullTypeName.h"
#include "Framework/Framework.h"

namespace ZorvikFramework {

/// The base of a manager that is a component: found in the scene or made on first use, and kept across scenes.
///
/// A subclass with an `OnCreate` of its own is registered only by its first `Instance()`. One that is found in a scene
/// then goes with that scene, and a second copy of it is left alone.
template <class T>
class MonoSingleton : public Engine::Component {
public:
    static T& Instance() {
        if (!s_instance)
            FindOrCreate();
        return static_cast<T&>(*s_instance);
    }

protected:
    /// Once for each class in the app's life, even if the instance is replaced.
    virtual void Init() {}

    void OnCreate() override {
        if (s_instance && s_instance.Get() != this && !s_instance->IsLeaving()) {
            Engine::Log::Error("Another instance of {} is already exist! Destroying self...", FullTypeName<T>());
            Destroy();
            return;
        }
        s_instance = this;
        if (!s_initialized)
            Self().KeepAcrossScenes();
        InitOnce();
    }

private:
    static void FindOrCreate() {
        if (const Ref<T> found = Engine::Scene::FindFirst<T>()) {
            s_instance = found;
            Engine::Log::Info("[Singleton] Using instance already created: {}", found->Self().Name());
        } else {
            const Ref<Object> host = Object::Create(FullTypeName<T>() + "(Singleton) ");
            host->KeepAcrossScenes();
            s_instance = host->Add<T>();
            Engine::Log::Info("[Singleton] An instance of {} is needed in the scene, so '{}' was created to survive "
                              "scene loads.",
                              FullTypeName<T>(), host->Name());
        }
        s_instance->InitOnce();
    }

    void InitOnce() {
        if (std::exchange(s_initialized, true))
            return;
        Engine::App::AtEnd([] { s_initialized = false; });
        Init();
    }

    bool IsLeaving() const { return IsBeingDestroyed() || Self().IsBeingDestroyed(); }

    static inline Ref<MonoSingleton> s_instance;
    static inline bool s_initialized = false;
};

}  // namespace ZorvikFramework
