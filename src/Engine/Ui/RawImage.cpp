/*
 * Covers the rectangle with one tinted texture. A source without a target leaves the mesh empty;
 * it does not fall back to Picture.
 */
#include "Engine/Ui/RawImage.h"

#include "Engine/Render/Camera.h"

namespace Engine {

REGISTER_COMPONENT(RawImage);

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Inherit<Graphic>().Add("Picture", &RawImage::Picture).Add("Source", &RawImage::Source);
}

void RawImage::BuildMesh(UiMesh& mesh) {
    mesh.Picture = Source ? Source->Target.get() : Picture.get();
    if (mesh.Picture)
        mesh.AddQuad(Frame().LocalRect(), GetColor());
}

}  // namespace Engine
