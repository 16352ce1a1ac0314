/*
 * Moves a figure in short strides and, after each, pushes its capsule sideways out of the live
 * solid colliders. Only the final place is written to the object.
 */
#include "Engine/Physics/Walker.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Scene/Object.h"

namespace Engine {

REGISTER_COMPONENT(Walker);

namespace {

constexpr int kCornerPasses = 3;  // leaving one wall may push it into the next

Vec3 ClearOfSolids(Volume& figure, Vec3 feet) {
    for (int pass = 0; pass < kCornerPasses; ++pass) {
        figure.Place(feet, Quat());
        const Vec3 before = feet;
        const Bounds near = figure.WorldBounds();
        Collider::Live().ForEach([&](Collider& collider) {
            if (collider.IsSolid() && Overlap(collider.WorldBounds(), near)) {
                // Placing the figure again at once lets the next collider be measured from where
                // this one pushed it.
                feet += figure.LevelEscapeFrom(*collider.PlacedVolume());
                figure.Place(feet, Quat());
            }
        });
        if (feet == before)
            break;
    }
    return feet;
}

}  // namespace

void Walker::Describe(Fields<Walker>& fields) {
    fields.Add("Radius", &Walker::Radius).Add("Height", &Walker::Height).Add("Clearance", &Walker::Clearance);
}

void Walker::Move(Vec3 displacement) {
    // With the default sizes the capsule is centred at 0.9 and spans 0.2 to 1.6, leaving the
    // clearance free below it.
    const auto figure =
        Volume::Capsule(kUp * ((Clearance + Height) / 2), Radius, std::max(Height - Clearance - 2 * Radius, 0.0f));

    // Short strides keep its axis from ever entering a wall.
    const int strides = 1 + ToInt(glm::length(displacement) / (Radius / 2));
    Vec3 feet = Self().Position();
    for (int stride = 0; stride < strides; ++stride)
        feet = ClearOfSolids(*figure, feet + displacement / static_cast<float>(strides));
    Self().SetPosition(feet);
}

}  // namespace Engine
