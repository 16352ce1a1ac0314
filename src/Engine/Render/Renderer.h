#pragma once

#include "Engine/Render/Texture.h"
#include "Engine/Render/View.h"

#include <span>

namespace Engine {

class Camera;
class Drawable;
class Material;
class Mesh;
class Object;
class RenderTexture;

}  // namespace Engine

/// Draws. Everything here needs a GL context; nothing else in the engine does.
namespace Engine::Renderer {

/// Draws every camera and then the UI into the frame, which has the screen's size.
void DrawFrame();
/// Draws the same into the window, between side bars where the window is wider.
void ShowFrame();
/// What DrawFrame last drew.
Bitmap Screenshot();
/// The triangles that the last frame drew, the UI's own aside.
int TrianglesDrawn();

/// These draw into whatever is being drawn, without fog and over a cleared depth buffer. They leave depth test and
/// culling off, blending on for premultiplied colours, and the scissor and stencil state alone; the caller binds
/// its own program, vertex array and textures again.
void Draw(std::span<Drawable* const> drawables, const View& view);
void DrawSubtree(Object& root, const View& view);

/// Draws one mesh at once, from a camera's `OnDrawn`.
void DrawMesh(const Mesh& mesh, const Material& material, const Mat4& toWorld, const View& view);

/// Draws what `camera` would see in a mirror that lies in a plane, for a material's "_Ref".
void DrawReflection(const Camera& camera, Vec3 point, Vec3 normal, int cullingMask, RenderTexture& target);
/// Covers `destination` with `source`, through a material of the look `Screen` if one is given.
void Blit(Texture& source, RenderTexture& destination, const Material* material = nullptr);

}  // namespace Engine::Renderer
