#include "DevTools/PerformanceTest.h"

#include "DevTools/Stopwatch.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Renderer.h"

namespace {

constexpr int kSteps = 11;
constexpr int kDrawsPerStep = 8000;
constexpr int kReportDivisor = 10;
const Vec3 kOutOfSight{0, 0, -10000};  // so that the calls are timed, and not the pixels

}  // namespace

REGISTER_COMPONENT(PerformanceTest);

void PerformanceTest::Describe(Engine::Fields<PerformanceTest>& fields) {
    fields.Add("mesh", &PerformanceTest::mesh).Add("mat", &PerformanceTest::mat);
}

// A mesh can be drawn only while a camera is drawing, so all steps run in its first picture.
void PerformanceTest::OnFirstFrame() {
    if (!mesh || !mat)
        throw Engine::Failure("'{}' needs a mesh and a material to draw", Self().Path());
    const Ref<Engine::Camera> camera = Self().Require<Engine::Camera>();
    camera->OnDrawn.Add(this, [this, camera] {
        camera->OnDrawn.Remove(this);
        Measure(*camera);
    });
}

void PerformanceTest::Measure(const Engine::Camera& camera) const {
    Engine::Log::Info("Performance test begin----------------");
    const Engine::View view = camera.CurrentView();
    const Engine::Mat4 place = Engine::Compose(kOutOfSight, {}, Vec3(1));

    Stopwatch stopwatch;
    stopwatch.Start();
    for (int draw = 0; draw < kSteps * kDrawsPerStep; ++draw)
        Engine::Renderer::DrawMesh(*mesh, *mat, place, view);

    Engine::Log::Info("Performance test draw mesh time(MS): {}, draw times: {}",
                      stopwatch.ElapsedMilliseconds() / kReportDivisor, kSteps * kDrawsPerStep / kReportDivisor);
}
