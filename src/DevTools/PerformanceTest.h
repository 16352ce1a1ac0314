#pragma once

#include "Framework/Framework.h"

namespace Engine {
class Camera;
class Material;
class Mesh;
}  // namespace Engine

/// Put on a camera, it logs how long a great many draws of one mesh take, once.
class PerformanceTest : public Engine::Component {
public:
    std::shared_ptr<Engine::Mesh> mesh;
    std::shared_ptr<Engine::Material> mat;

    static void Describe(Engine::Fields<PerformanceTest>& fields);

private:
    void OnFirstFrame() override;
    void Measure(const Engine::Camera& camera) const;
};
