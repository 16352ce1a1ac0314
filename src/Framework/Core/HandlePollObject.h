#pragma once

#include "Engine/Scene/Template.h"
#include "Framework/Framework.h"

#include <vector>

namespace ZorvikFramework {

/// A pool of one effect, whose copies are free again as soon as they are inactive.
class HandlePollObject : public Engine::Component {
public:
    static inline Ref<HandlePollObject> Instance;

    Engine::Template diamondFX;
    int numberSpawned = 0;  // made ahead, on the first frame

    static void Describe(Engine::Fields<HandlePollObject>& fields);

    /// The first inactive copy, or a new one.
    Ref<Object> GetAvailableObj(bool setActive);

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
    Ref<Object> AddCopy();

    std::vector<Ref<Object>> m_copies;
};

}  // namespace ZorvikFramework
