#pragma once

#include "Engine/Render/MeshRenderer.h"
#include "Framework/Framework.h"

/// Paints a saw in the colour that was drawn for this run.
class InitSaw : public Engine::Component {
public:
    std::vector<Engine::MaterialPtr> SawColorMats;
    std::vector<Ref<Engine::MeshRenderer>> meshRenderers;

    static void Describe(Engine::Fields<InitSaw>& fields);

private:
    void OnEnable() override;
};
