#pragma once

#include "Engine/Ui/UiComponent.h"
#include "Engine/Ui/UiMesh.h"

namespace Engine {

/// Something that is drawn in its rectangle and catches the pointer there. Its mesh is built whenever it is drawn,
/// so a subclass has nothing to invalidate. An object has at most one.
class Graphic : public UiComponent {
public:
    bool RaycastTarget = true;
    bool Grey = false;
    /// Drawn outside the nearest `Mask` above it, instead of inside.
    bool InvertMask = false;
    /// Its rectangle was resized, or what it shows has changed.
    Signal<> OnGeometryChanged;

    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    /// Fills an empty mesh.
    virtual void BuildMesh(UiMesh& mesh) = 0;

protected:
    void OnResized() override { OnGeometryChanged(); }

private:
    Color m_color;
};

}  // namespace Engine
