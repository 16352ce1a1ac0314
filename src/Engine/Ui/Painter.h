#pragma once

#include "Engine/Ui/UiBatches.h"

namespace Engine {

class Graphic;
class Object;
class Selectable;

/// Walks the canvases in drawing order and hands what it finds to the batches.
class Painter {
public:
    const UiBatches& Gather();
    void Draw(const std::function<void()>& afterModels);

private:
    /// What an object inherits from those above it.
    struct Pen {
        Mat4 WorldToPixels;
        UiBatches::Clip Clip;
        float Alpha = 1;
        bool Grey = false;

        void Follow(const Selectable& control);
    };

    void Paint(Object& object, Pen pen);
    void PaintChildren(Object& object, const Pen& pen);
    void PaintMasked(Object& object, Graphic& shape, Pen pen);
    void PaintGraphic(Graphic& graphic, Pen pen);
    void PaintDrawable(Drawable& drawable, const Pen& pen);

    UiBatches m_batches;
    UiMesh m_mesh;
    int m_atlasGeneration = 0;  // when the gathering began
};

}  // namespace Engine
