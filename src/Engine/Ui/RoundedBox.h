#pragma once

#include "Engine/Ui/UiMesh.h"

#include <optional>

namespace Engine {

/// The look of a box drawn from plain triangles, which is sharp at any size and cheaper than a picture.
struct RoundedBox {
    float Radius = 0;               // at most half the shorter side, so a large one makes a pill
    std::optional<Color> Gradient;  // the colour at the bottom
    float Border = 0;
    Color BorderColor;
    bool Hollow = false;  // only the border is drawn, in the box's own colour
    float Lip = 0;        // the height of a darker edge under the face
    float Gloss = 0;      // the opacity of a shine across the top

    void AddBox(UiMesh& mesh, const Rect& rect, Color color) const;
};

}  // namespace Engine
