#pragma once

#include "Framework/Framework.h"

/// Keeps a scenery standing in the world while this object is shown, although the object travels with the camera.
class SceneryLink : public Engine::Component {
public:
    Engine::Template Scenery;

    static void Describe(Engine::Fields<SceneryLink>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Object> m_standing;
};
