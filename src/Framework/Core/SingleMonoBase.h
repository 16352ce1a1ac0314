#pragma once

#include "Engine/Scene/Scene.h"
#include "Framework/Core/FullTypeName.h"
#include "Framework/Framework.h"

namespace ZorvikFramework {

/// The base of a component that each scene has one of: found or made on first use, and gone with the scene.
template <class T>
class SingleMonoBase : public Engine::Component {
public:
    static T& GetInstance() {
        if (!s_instance)
            s_instance = Engine::Scene::FindFirst<T>();
        if (!s_instance)
            s_instance = Object::Create(FullTypeName<T>())->template Add<T>();
        return *s_instance;
    }

protected:
    void OnCreate() override { s_instance = static_cast<T*>(this); }

private:
    static inline Ref<T> s_instance;
};

}  // namespace ZorvikFramework
