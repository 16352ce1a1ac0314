/*
 * Draws the live cameras and then the UI into one kept frame texture, and can bring that to the
 * window. DrawFrame puts the cameras in order; for each, DrawCamera gathers the drawables into a
 * scene pass, draws them, lets OnDrawn add more and then runs the image effects. The entry points
 * share one State, so world, overlays and single meshes all go through the same ScenePass, from
 * Begin through Add to Finish, and add to one triangle count that DrawFrame resets. ShowFrame
 * wraps DrawFrame and ends with the copy to the window.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Host/Deployment.h"
#include "Engine/Host/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Gpu/GpuMesh.h"
#include "Engine/Render/Gpu/ScenePass.h"
#include "Engine/Render/ImageEffect.h"
#include "Engine/Scene/Object.h"
#include "Engine/Ui/Ui.h"

#include <GLES3/gl3.h>

namespace Engine::Renderer {
namespace {

constexpr Color kBarColor = Color::FromRgb(0x231537);

/// What is kept from frame to frame.
struct State {
    ScenePass Pass;
    std::unique_ptr<RenderTexture> Frame;
    std::unique_ptr<RenderTexture> EffectResult;
    // Refilled by each call of CamerasInOrder; kept here to reuse its storage.
    std::vector<Ref<Camera>> Cameras;
    int Triangles = 0;
};

State& Kept() {
    static State state;
    return state;
}

// A change of size or sample count replaces the texture, and its picture and references from
// earlier calls go with it.
RenderTexture& Sized(std::unique_ptr<RenderTexture>& texture, Vec2 size, int samples) {
    if (!texture || texture->Size() != size || texture->Samples() != samples)
        texture = std::make_unique<RenderTexture>(size.x, size.y, samples);
    return *texture;
}

RenderTexture& Frame() {
    return Sized(Kept().Frame, Screen::Size(), Deployment::Int("Antialiasing"));
}

/// Uses the camera's backdrop, but the given view and mask.
void DrawWorld(const Camera& camera, const View& view, int cullingMask, RenderTexture& target) {
    ScenePass& pass = Kept().Pass;
    pass.Begin(view, RenderSettings::Current(), target.Height());
    Drawable::Live().ForEach([&](Drawable& drawable) {
        // The shift comes before the `&`, so this tests the one bit of the drawable's layer: a
        // mask of 6 takes layers 1 and 2 but not 0.
        if (cullingMask >> drawable.Layer() & 1)
            pass.Add(drawable);
    });
    target.BeginDrawing();
    if (camera.Clear == Backdrop::Color)
        target.Clear(camera.Background);
    else
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    Kept().Triangles += pass.Finish(camera.Clear == Backdrop::Sky);
}

ImageEffect* AsLiveEffect(Component& component) {
    auto* effect = dynamic_cast<ImageEffect*>(&component);
    return effect && effect->IsLive() ? effect : nullptr;
}

// Counts effects on cameras with their own Target too. A yes that the frame did not need costs
// ShowFrame only the copy.
bool AnyImageEffect() {
    bool found = false;
    Camera::Live().ForEach([&](const Camera& camera) {
        for (const auto& component : camera.Self().Components())
            found = found || AsLiveEffect(*component);
    });
    return found;
}

void ApplyImageEffects(const Camera& camera, RenderTexture& picture) {
    for (const auto& component : camera.Self().Components()) {
        ImageEffect* effect = AsLiveEffect(*component);
        if (!effect)
            continue;
        RenderTexture& result = Sized(Kept().EffectResult, picture.Size(), 0);
        // The effect samples the picture, so the multisampled drawing must reach the texture
        // first. The Blit back lets the next effect build on this one's result.
        picture.Resolve();
        Guard([&] { effect->OnRenderImage(picture, result); });
        Blit(result, picture);
    }
}

// OnAboutToDraw comes before the view is read, so a handler can still change the camera. OnDrawn
// runs after the world but before the effects, which therefore also work on what it draws.
void DrawCamera(Camera& camera) {
    Camera::OnAboutToDraw()(camera);
    RenderTexture& target = camera.Target ? *camera.Target : Frame();
    DrawWorld(camera, camera.CurrentView(), camera.CullingMask, target);
    camera.OnDrawn();
    ApplyImageEffects(camera, target);
    if (camera.Target)
        target.Resolve();
}

/// Those that fill textures come first, since the others may show them.
const std::vector<Ref<Camera>>& CamerasInOrder(bool isScreenHidden) {
    std::vector<Ref<Camera>>& cameras = Kept().Cameras;
    cameras.clear();
    Camera::Live().ForEach([&](Camera& camera) {
        // A camera whose mask holds the UI layer alone, or nothing, is passed over unless it has a
        // Target. One with a Target stays even while the screen is hidden.
        if (camera.Target || (!isScreenHidden && (camera.CullingMask & ~(1 << kUiLayer)) != 0))
            cameras.emplace_back(camera);
    });
    // False sorts before true, so cameras with a Target lead. Then the lower Depth goes first, and
    // the Id keeps the order steady between equal depths.
    std::ranges::sort(cameras, {}, [](const Ref<Camera>& camera) {
        return std::tuple(!camera->Target, camera->Depth, camera->Self().Id());
    });
    return cameras;
}

ScenePass& BeginOverlay(const View& view) {
    // A fog that nothing reaches lets these share the world's shaders.
    static const RenderSettings kStudio{.Fog = true, .FogStart = 1e6f, .FogEnd = 2e6f};
    Kept().Pass.Begin(view, kStudio);
    return Kept().Pass;
}

void FinishOverlay(ScenePass& pass) {
    // The clear is spent only on a pass that writes depth, and needs the depth mask on to have any
    // effect.
    if (pass.WritesDepth()) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
    }
    Kept().Triangles += pass.Finish(false);
}

/// Tilts a projection's near plane onto a plane of eye space.
Mat4 WithNearPlane(Mat4 projection, Vec4 plane) {
    // This corner of the far plane is where the tilted depth range is made to end. After scaling,
    // its dot product with the plane is 2, and its w is 1, so its new depth is 2 - 1 = 1, still
    // the far limit. Points on the plane itself get a depth of -w, the near limit.
    const Vec4 corner = glm::inverse(projection) * Vec4(glm::sign(plane.x), glm::sign(plane.y), 1, 1);
    plane *= 2 / glm::dot(plane, corner);
    for (int column = 0; column < 4; ++column)
        projection[column][2] = plane[column] - projection[column][3];
    return projection;
}

}  // namespace

void DrawFrame() {
    Kept().Triangles = 0;
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DITHER);
    const Ui::Outlook ui = Ui::Prepare();
    const std::vector<Ref<Camera>>& cameras = CamerasInOrder(ui.HidesAll);
    // Also true for an empty list. Without this clear, the last frame would show through when no
    // screen camera lays down a backdrop of its own.
    if (!ui.HidesAll && std::ranges::all_of(cameras, [](const Ref<Camera>& camera) {
            return camera->Target || camera->Clear == Backdrop::Keep;
        })) {
        Frame().BeginDrawing();
        Frame().Clear(kBarColor);
    }
    for (const Ref<Camera>& camera : cameras)
        DrawCamera(*camera);
    // The UI's own edges are soft already, and it blends several times faster without multisampling.
    if (ui.HasModels)
        Frame().BeginDrawing();
    else
        Frame().Resolve();
    Ui::Draw([] { Frame().Resolve(); });
    Texture::ReleaseIdle();
}

void ShowFrame() {
    // Borrowing needs a window of exactly the frame's size, and no image effect, since effects
    // sample the picture.
    const bool hasBars = Screen::Size() != Vec2(Screen::WindowSize());
    if (!hasBars && !AnyImageEffect())
        Frame().BorrowWindow();
    Guard(DrawFrame);
    if (hasBars) {
        // The whole window takes the bar colour first; the picture then lands on top and leaves
        // only the bars.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    Frame().CopyToWindow(Screen::Viewport().Min.x, Screen::Viewport().Min.y);
}

Bitmap Screenshot() {
    return Frame().Read(true);
}

int TrianglesDrawn() {
    return Kept().Triangles;
}

void Draw(std::span<Drawable* const> drawables, const View& view) {
    ScenePass& pass = BeginOverlay(view);
    for (Drawable* drawable : drawables)
        pass.Add(*drawable);
    FinishOverlay(pass);
}

void DrawSubtree(Object& root, const View& view) {
    ScenePass& pass = BeginOverlay(view);
    for (const Ref<Drawable>& drawable : root.GetAllBelow<Drawable>())
        if (drawable->IsLive())
            pass.Add(*drawable);
    FinishOverlay(pass);
}

void DrawMesh(const Mesh& mesh, const Material& material, const Mat4& toWorld, const View& view) {
    ScenePass& pass = Kept().Pass;
    pass.Begin(view, RenderSettings::Current());
    for (size_t submesh = 0; submesh < mesh.Submeshes.size(); ++submesh)
        pass.Add(mesh, submesh, {&material}, toWorld);
    // The depth buffer is not cleared here, unlike for the overlays, so the world can still hide
    // the mesh.
    glEnable(GL_DEPTH_TEST);
    Kept().Triangles += pass.Finish(false);
}

void DrawReflection(const Camera& camera, Vec3 point, Vec3 normal, int cullingMask, RenderTexture& target) {
    // Its dot product with a point is the distance from the mirror, provided that `normal` has
    // unit length.
    const Vec4 plane(normal, -glm::dot(normal, point));
    View view = camera.CurrentView();
    // Moves each point back by twice its distance. For a floor at y = 1 the plane is (0, 1, 0,
    // -1), and a point at y = 3 goes to 3 - 2 * 2 = -1.
    view.WorldToEye *= Mat4(1) - 2.0f * glm::outerProduct(Vec4(normal, 0), plane);
    // Cuts off what lies behind the mirror, which would otherwise block the view. The plane has to
    // be taken into the mirrored eye space, so this follows the line above.
    view.Projection = WithNearPlane(view.Projection, plane * glm::inverse(view.WorldToEye));
    DrawWorld(camera, view, cullingMask, target);
    target.Resolve();
}

void Blit(Texture& source, RenderTexture& destination, const Material* material) {
    static const Mesh kCover = [] {
        Mesh mesh;
        // One triangle covers the square from -1 to 1 without a seam; its long edge just touches
        // the corner (1, 1).
        mesh.Vertices = {{{-1, -1, 0}}, {{3, -1, 0}}, {{-1, 3, 0}}};
        mesh.Indices() = {0, 1, 2};
        return mesh;
    }();
    destination.BeginDrawing();
    Shader& shader = Looks::ScreenShader();
    shader.Use();
    Looks::Surface{material ? material : Material::Default().get()}.Apply(shader);
    source.Bind();
    // With blending on, the source is laid over what the destination holds; with it off, the
    // source replaces that.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (material && material->Has("_BlurAmount"))
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    kCover.Uploaded().Draw(kCover, 0);
    destination.Resolve();
}

}  // namespace Engine::Renderer
