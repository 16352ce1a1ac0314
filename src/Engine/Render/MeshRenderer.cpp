/*
 * Draws the shared mesh through its object's world matrix, so moving the object leaves the
 * vertices and their GPU copy untouched.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Scene/Object.h"

namespace Engine {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Inherit<Drawable>().Add("Model", &MeshRenderer::Model);
}

Drawable::Geometry MeshRenderer::GeometryFor(const View&) {
    return {Model.get(), Self().WorldMatrix()};
}

}  // namespace Engine
