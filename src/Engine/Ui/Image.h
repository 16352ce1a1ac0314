#pragma once

#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/RoundedBox.h"
#include "Engine/Ui/Sprite.h"

namespace Engine {

/// A picture, nine-sliced if it has a border; or, without one, a box in the image's colour. `Radius` rounds either.
class Image : public Graphic, public RoundedBox {
public:
    /// The side that a partly filled image grows from; the round ones start at the top.
    enum class Fill { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

    Fill FillFrom = Fill::Left;
    float FillAmount = 1;
    bool PreserveAspect = false;

    static void Describe(Fields<Image>& fields);

    const SpritePtr& GetSprite() const { return m_sprite; }
    void SetSprite(SpritePtr sprite);
    /// Gives the rectangle the picture's size.
    void SetNativeSize();

    void BuildMesh(UiMesh& mesh) override;

private:
    void AddPicture(UiMesh& mesh, const Rect& rect) const;
    void CutToFill(UiMesh& mesh, const Rect& rect) const;

    SpritePtr m_sprite;
};

}  // namespace Engine
