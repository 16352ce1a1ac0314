#pragma once

#include "Engine/Ui/Graphic.h"

#include <memory>

namespace Engine {

class Camera;

/// Shows a texture as it is, such as one that a camera draws into.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> Picture;
    Ref<Camera> Source;  // its target is shown instead of `Picture`

    static void Describe(Fields<RawImage>& fields);

    void BuildMesh(UiMesh& mesh) override;
};

}  // namespace Engine
