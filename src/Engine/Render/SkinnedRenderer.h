#pragma once

#include "Engine/Render/MeshRenderer.h"

namespace Engine {

struct Skin;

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
    struct Pose {
        Mat4 MeshToWorld;
        Vec3 Origin;
        bool Collapsed = false;
    };

    void OnLoaded() override;
    Object& FindBone(const std::string& name) const;
    int AddBone(Object& bone);
    void PoseBones();
    void TaperChains();
    void PoseMesh();

    std::vector<Ref<Object>> m_bones;
    std::shared_ptr<Skin> m_skin;  // shared by all copies of a template
    std::vector<Pose> m_poses;
    Mesh m_posed;
};

}  // namespace Engine
