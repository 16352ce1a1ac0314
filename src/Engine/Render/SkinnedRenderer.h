#pragma once

#include "Engine/Render/MeshRenderer.h"

#include <array>

namespace Engine {

/// Draws a mesh whose parts follow the bones they name. The pose in which the template was written is the rest pose.
/// A bone scaled to nothing on any axis draws its part of the mesh, and all that hangs on it, into one point.
class SkinnedRenderer : public MeshRenderer {
public:
    /// Bones are looked for below this object; without one, below the nearest ancestor that has them.
    Ref<Object> Skeleton;
    /// The number of bones over which a chain narrows towards its last visible one.
    int Taper = 0;

    static void Describe(Fields<SkinnedRenderer>& fields);

    Geometry GeometryFor(const View& view) override;

private:
    /// The rest pose and the weights that follow from it, shared by all copies of a template.
    struct Binding;

    void OnLoaded() override;
    Object& FindBone(const std::string& name) const;
    int AddBone(Object& bone, Binding& binding);
    void PoseBones();

    std::vector<Ref<Object>> m_bones;
    std::shared_ptr<Binding> m_binding;
    std::vector<Mat4> m_poses;
    std::vector<bool> m_collapsed;
    Mesh m_posed;
};

}  // namespace Engine
