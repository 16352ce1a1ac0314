/*
 * Keeps one shared mesh per particle form, built together on the first call: soft-edged discs, and
 * flat faces from outlines.
 */
#include "Engine/Render/ParticleForms.h"

#include "Engine/Render/Model/Shapes.h"

#include <array>

namespace Engine {
namespace {

Mesh Flat(std::vector<Vec2> outline) {
    return Shapes::Extrude(std::move(outline), 0, 0, 0);
}

}  // namespace

const Mesh& MeshOf(ParticleForm form) {
    // Listed in the order of ParticleForm, whose value is the index; `at` throws beyond the last.
    static const std::array meshes{
        Shapes::SoftDisc(10, {{0, 1}, {0.22f, 0.5f}, {0.5f, 0}}),
        Shapes::SoftDisc(14, {{0, 1}, {0.5f, 1}}),
        Shapes::SoftDisc(28, {{0.36f, 0}, {0.46f, 1}, {0.5f, 0}}),
        Flat({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}),
        Flat(Shapes::Star(5, 0.5f, 0.24f)),
        Flat(Shapes::Star(4, 0.5f, 0.13f)),
        Flat(Shapes::Heart(5)),
    };
    return meshes.at(static_cast<size_t>(form));
}

}  // namespace Engine
