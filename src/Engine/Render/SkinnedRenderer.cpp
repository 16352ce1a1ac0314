/*
 * Bends a copy of the model's mesh on the CPU so that it follows objects of the scene. Loading
 * gathers the bones and measures their rest matrices into a skin; drawing then works out a pose
 * for each bone, narrows the chain ends and blends the vertices, in that order, because each step
 * reads the poses left by the one before. One bone index addresses m_bones, m_skin->Bones and
 * m_poses alike, so the three have to stay in step.
 */
#include "Engine/Render/SkinnedRenderer.h"

#include "Engine/Render/Skin.h"
#include "Engine/Scene/Object.h"

namespace Engine {
namespace {

// RestMatrix and IsFlattened share this limit, so the scales that hide a bone are the ones that
// the rest pose replaces.
constexpr float kNoScale = 1e-4f;

/// The world matrix as if no object were scaled to nothing, so that a template may start with bones hidden.
Mat4 RestMatrix(const Object& object) {
    // Chosen axis by axis: a scale of (2, 0, 1) becomes (2, 1, 1). A zero left in would make the
    // matrix singular, and AddBone inverts it.
    const Vec3 scale =
        glm::mix(object.LocalScale(), Vec3(1), glm::lessThan(glm::abs(object.LocalScale()), Vec3(kNoScale)));
    const Mat4 local = Compose(object.LocalPosition(), object.LocalRotation(), scale);
    const Ref<Object> parent = object.Parent();
    return parent ? RestMatrix(*parent) * local : local;
}

bool IsFlattened(const Object& bone) {
    return glm::any(glm::lessThan(glm::abs(bone.LocalScale()), Vec3(kNoScale)));
}

// The point itself stays where it is, as point * (1 - scale) + point * scale = point. With a scale
// of 0 everything lands on it.
Mat4 ScaledAbout(Vec3 point, float scale) {
    return Compose(point * (1 - scale), Quat(), Vec3(scale));
}

}  // namespace

REGISTER_COMPONENT(SkinnedRenderer);

void SkinnedRenderer::Describe(Fields<SkinnedRenderer>& fields) {
    fields.Inherit<MeshRenderer>()
        .Add("Skeleton", &SkinnedRenderer::Skeleton)
        .Add("Taper", &SkinnedRenderer::Taper)
        .Carry(&SkinnedRenderer::m_bones)
        .Carry(&SkinnedRenderer::m_skin);
}

void SkinnedRenderer::OnLoaded() {
    // An existing skin is kept, so a copy that is already posed differently still bends from the
    // template's rest pose.
    if (m_skin || !Model)
        return;
    m_skin = std::make_shared<Skin>();
    m_skin->Rest = Model;
    // Added first, the renderer's own object is bone 0 of the skin, and its rest matrix is the
    // identity but for rounding.
    AddBone(Self());
    for (const SkinRun& run : Model->Skin) {
        std::vector<int>& chain = m_skin->Chains.emplace_back();
        for (const std::string& name : run.Bones)
            chain.push_back(AddBone(FindBone(name)));
        // Follows first children down to a leaf, so a run need only name where its chain starts.
        // It must name at least one bone, since back() needs a chain that is not empty.
        while (run.Descends && m_bones[chain.back()]->ChildCount() > 0)
            chain.push_back(AddBone(m_bones[chain.back()]->Child(0)));
        // These links let PoseBones pass a collapse down the chain. For a bone in two chains the
        // later chain's link stays.
        for (size_t i = 1; i < chain.size(); ++i)
            m_skin->Bones[chain[i]].Previous = chain[i - 1];
    }
}

// The search also climbs above a given Skeleton, so the nearest level with a match wins. A bone
// that is found nowhere throws.
Object& SkinnedRenderer::FindBone(const std::string& name) const {
    for (Ref<Object> above = Skeleton ? Skeleton : Self(); above; above = above->Parent())
        if (const Ref<Object> bone = above->FindBelow(name))
            return *bone;
    throw Failure("The model of {} needs a bone '{}'", Self().Path(), name);
}

// A bone that several runs name keeps its first index. For a new one the skin gets the inverse of
// its rest matrix, and column 3 of that matrix, which is the bone's origin in mesh space.
int SkinnedRenderer::AddBone(Object& bone) {
    const auto index = std::ranges::find(m_bones, Ref<Object>(bone)) - m_bones.begin();
    if (index == std::ssize(m_bones)) {
        const Mat4 boneToMesh = glm::inverse(RestMatrix(Self())) * RestMatrix(bone);
        m_bones.emplace_back(bone);
        m_skin->Bones.push_back({glm::inverse(boneToMesh), boneToMesh[3]});
    }
    return static_cast<int>(index);
}

Drawable::Geometry SkinnedRenderer::GeometryFor(const View& view) {
    // The weights belong to the vertices of the model that the skin was measured on, so a model
    // swapped in later is drawn unbent.
    if (!m_skin || m_skin->Rest != Model)
        return MeshRenderer::GeometryFor(view);
    PoseBones();
    TaperChains();
    PoseMesh();
    return {&m_posed};
}

void SkinnedRenderer::PoseBones() {
    m_poses.assign(m_bones.size(), {});
    for (size_t i = 0; i < m_bones.size(); ++i) {
        // A bone whose object is gone follows the renderer's own object.
        const Object& bone = m_bones[i] ? *m_bones[i] : Self();
        const Skin::Bone& rest = m_skin->Bones[i];
        // Tested before the bone's own scale, so that all further links fall into the same point
        // as the first collapsed one. This reads a pose of the same pass, so the previous bone
        // needs the lower index to be ready.
        if (rest.Previous >= 0 && m_poses[rest.Previous].Collapsed)
            m_poses[i] = m_poses[rest.Previous];
        else if (IsFlattened(bone))
            m_poses[i] = {ScaledAbout(bone.Position(), 0), bone.Position(), true};
        else
            m_poses[i] = {bone.WorldMatrix() * rest.MeshToBone, bone.Position()};
    }
}

// The number of shown bones serves as an index from the chain's end, which relies on the collapsed
// ones being its tail. With 6 shown and a Taper of 3, the last bone gets the width sin(22.5°) =
// 0.38, and the two before it 0.71 and 0.92.
void SkinnedRenderer::TaperChains() {
    for (const std::vector<int>& chain : m_skin->Chains) {
        const int shown = std::ranges::count_if(chain, [&](int bone) { return !m_poses[bone].Collapsed; });
        // The first bone keeps its full width. With one bone shown or none, reach is at most 0 and
        // the loop does not run.
        const int reach = std::min(Taper, shown - 1);
        for (int back = 1; back <= reach; ++back) {
            const int index = chain[shown - back];
            Pose& pose = m_poses[index];
            const float width = std::sin(kPi / 2 * back / (reach + 1));
            if (m_bones[index])
                pose.MeshToWorld =
                    ScaledAbout(pose.Origin, width) * m_bones[index]->WorldMatrix() * m_skin->Bones[index].MeshToBone;
        }
    }
}

void SkinnedRenderer::PoseMesh() {
    const std::vector<Skin::Weight>& weights = m_skin->Weights();
    m_posed.Clear();
    m_posed.Vertices = Model->Vertices;
    for (size_t i = 0; i < weights.size(); ++i) {
        const auto [first, second, share] = weights[i];
        // The two shares add up to 1, so the blend is still an affine matrix: a share of 0.25
        // takes three quarters of the first bone's pose and one quarter of the second's.
        const Mat4 pose = m_poses[first].MeshToWorld * (1 - share) + m_poses[second].MeshToWorld * share;
        Vertex& vertex = m_posed.Vertices[i];
        vertex.Position = pose * Vec4(vertex.Position, 1);
        vertex.Normal = Mat3(pose) * vertex.Normal;
    }
    // A vertex is hidden only when both its bones are collapsed. A triangle goes only when all
    // three corners are hidden, so those at the border remain and close the mesh towards the
    // point.
    const auto isHidden = [&](uint32_t vertex) {
        return m_poses[weights[vertex].First].Collapsed && m_poses[weights[vertex].Second].Collapsed;
    };
    for (size_t submesh = 0; submesh < Model->Submeshes.size(); ++submesh) {
        std::vector<uint32_t>& shown = m_posed.Indices(submesh);
        const std::vector<uint32_t>& all = Model->Submeshes[submesh];
        for (auto corner = all.begin(); corner != all.end(); corner += 3)
            if (!std::all_of(corner, corner + 3, isHidden))
                shown.insert(shown.end(), corner, corner + 3);
    }
}

}  // namespace Engine
