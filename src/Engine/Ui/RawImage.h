#pragma once

#include "Engine/Ui/Graphic.h"

#include <memory>

namespace Engine {

/// Shows a texture as it is, such as one that a camera draws into.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> Picture;

    static void Describe(Fields<RawImage>& fields);

    void BuildMesh(UiMesh& mesh) override;
};

}  // namespace Engine
