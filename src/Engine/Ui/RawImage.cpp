#include "Engine/Ui/RawImage.h"

#include "Engine/Render/Texture.h"

namespace Engine {

REGISTER_COMPONENT(RawImage);

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Inherit<Graphic>().Add("Picture", &RawImage::Picture);
}

void RawImage::BuildMesh(UiMesh& mesh) {
    mesh.Picture = Picture.get();
    if (Picture)
        mesh.AddQuad(Frame().LocalRect(), GetColor());
}

}  // namespace Engine
