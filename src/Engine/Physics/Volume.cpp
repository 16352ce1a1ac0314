/*
 * Wraps Bullet shapes to tell whether two placed volumes touch, how far a capsule must move
 * sideways to get clear, and where a ray enters. The factories build each shape around the origin,
 * and Place sets the world centre and rotation that the queries read, so it has to come first.
 * Touches and LevelEscapeFrom share AnyGapTo, which measures the gap to a convex shape, or to the
 * nearby triangles of a mesh one by one.
 */
#include "Engine/Physics/Volume.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Engine {

// Holds either Convex or Mesh, depending on the factory. Mesh refers to MeshTriangles without
// owning it, so MeshTriangles is declared first and thus destroyed last.
struct Volume::Shape {
    std::unique_ptr<btTriangleMesh> MeshTriangles;
    std::unique_ptr<btConvexShape> Convex;
    std::unique_ptr<btBvhTriangleMeshShape> Mesh;
};

namespace {

constexpr float kSkin = 0.001f;  // surfaces this near each other touch

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

// Bullet keeps calling for the remaining triangles even after Action has returned true; Done turns
// those calls into no-ops.
template <class Visit>
struct TriangleVisitor : btTriangleCallback {
    explicit TriangleVisitor(Visit visit) : Action(visit) {}

    void processTriangle(btVector3* corners, int, int) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet gives a new shape a margin of its own, which would be subtracted from the gap as
        // if the triangle were thick.
        triangle.setMargin(0);
        Done = Done || Action(triangle);
    }

    Visit Action;
    bool Done = false;
};

/// Where a ray enters a box around the origin, and where it leaves; it misses when the first is the greater.
std::pair<float, float> CrossBox(const Ray& ray, Vec3 halfSize) {
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    // Narrows the stretch axis by axis. A ray from z = -5 along +z meets a box of half size 1 with
    // middle 5 and half 1, so it enters at 4 and leaves at 6.
    for (int axis = 0; axis < 3; ++axis) {
        if (ray.Direction[axis] != 0) {
            const float middle = -ray.Origin[axis] / ray.Direction[axis];
            const float half = halfSize[axis] / std::abs(ray.Direction[axis]);
            enter = std::max(enter, middle - half);
            leave = std::min(leave, middle + half);
        } else if (std::abs(ray.Origin[axis]) > halfSize[axis]) {
            // Parallel to this pair of faces and outside them, the ray can never enter; 1 before 0
            // reads as a miss.
            return {1, 0};
        }
    }
    return {enter, leave};
}

}  // namespace

Volume::Volume(Vec3 center, Vec3 halfSize)
    : m_shape(std::make_unique<Shape>()), m_center(center), m_halfSize(halfSize) {}

// Defined here because the unique_ptr can delete a Shape only where that type is complete.
Volume::~Volume() = default;

std::unique_ptr<Volume> Volume::Box(Vec3 center, Vec3 size) {
    std::unique_ptr<Volume> box(new Volume(center, size / 2.0f));
    box->m_shape->Convex = std::make_unique<btBoxShape>(ToBullet(box->m_halfSize));
    // Without a margin, the core that AnyGapTo measures is the whole box, with sharp corners.
    box->m_shape->Convex->setMargin(0);
    return box;
}

std::unique_ptr<Volume> Volume::Capsule(Vec3 center, float radius, float height) {
    std::unique_ptr<Volume> capsule(new Volume(center, {radius, radius + height / 2, radius}));
    capsule->m_shape->Convex = std::make_unique<btCapsuleShape>(radius, height);
    return capsule;
}

// Every index must be below the number of points. One or two indices left over at the end are
// ignored, and fewer than three in all give null.
std::unique_ptr<Volume> Volume::Triangles(std::span<const Vec3> points, std::span<const std::uint32_t> indices) {
    if (indices.size() < 3)
        return nullptr;
    Bounds bounds;
    for (const Vec3& point : points)
        bounds.Add(point);

    std::unique_ptr<Volume> mesh(new Volume(bounds.Center(), bounds.Size() / 2.0f));
    Shape& shape = *mesh->m_shape;
    shape.MeshTriangles = std::make_unique<btTriangleMesh>();
    // False keeps equal points apart. Merging them would renumber the points after them, and
    // `indices` would pick the wrong corners.
    for (const Vec3& point : points)
        shape.MeshTriangles->findOrAddVertex(ToBullet(point - mesh->m_center), false);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        shape.MeshTriangles->addTriangleIndices(indices[i], indices[i + 1], indices[i + 2]);
    shape.Mesh = std::make_unique<btBvhTriangleMeshShape>(shape.MeshTriangles.get(), true);
    return mesh;
}

void Volume::Place(Vec3 position, Quat rotation) {
    m_worldCenter = position + rotation * m_center;
    m_rotation = rotation;
}

Bounds Volume::WorldBounds() const {
    // The columns are the box's turned axes, and their absolute values add up to its reach: half
    // sizes (2, 1, 1) after a quarter turn about y reach (1, 1, 2). The skin lets the bounds of
    // volumes that barely touch still overlap.
    const Mat3 axes = glm::mat3_cast(m_rotation);
    const Vec3 reach =
        glm::abs(axes[0]) * m_halfSize.x + glm::abs(axes[1]) * m_halfSize.y + glm::abs(axes[2]) * m_halfSize.z + kSkin;
    return {m_worldCenter - reach, m_worldCenter + reach};
}

template <class Visit>
bool Volume::AnyGapTo(const Volume& other, Vec3 shift, Visit visit) const {
    // Working around this volume's centre keeps the floats fine, however far down the road it is.
    const btConvexShape& convex = *m_shape->Convex;
    const btTransform pose = ToBullet(Vec3(0), m_rotation);
    // Moving this volume by `shift` looks the same, from its own centre, as moving the other by
    // the opposite.
    const btTransform otherPose = ToBullet(other.m_worldCenter - m_worldCenter - shift, other.m_rotation);

    const auto measure = [&](const btConvexShape& piece) {
        // This distance is between the cores: a capsule's margin is its radius.
        btGjkEpaSolver2::sResults cores;
        if (!btGjkEpaSolver2::Distance(&convex, pose, &piece, otherPose, {1, 0, 0}, cores))
            return visit(0.0f, Vec3(0));
        return visit(cores.distance - convex.getMargin() - piece.getMargin(),
                     Normalized(FromBullet(cores.witnesses[0] - cores.witnesses[1])));
    };
    if (other.m_shape->Convex)
        return measure(*other.m_shape->Convex);

    btVector3 low;
    btVector3 high;
    // This volume's box in the mesh's own space, where the triangles are stored; it limits the
    // walk to those nearby.
    convex.getAabb(otherPose.inverseTimes(pose), low, high);
    TriangleVisitor triangles(measure);
    other.m_shape->Mesh->processAllTriangles(&triangles, low - ToBullet(Vec3(kSkin)), high + ToBullet(Vec3(kSkin)));
    return triangles.Done;
}

bool Volume::Touches(const Volume& other, Vec3 shift) const {
    // Measuring needs a convex shape on this side, so a mesh hands the question over with the
    // shift reversed.
    if (!m_shape->Convex)
        return other.m_shape->Convex && other.Touches(*this, -shift);
    return AnyGapTo(other, shift, [](float gap, Vec3) { return gap <= kSkin; });
}

Vec3 Volume::LevelEscapeFrom(const Volume& other) const {
    Vec3 escape(0);
    AnyGapTo(other, Vec3(0), [&](float gap, Vec3 direction) {
        const Vec3 level = Normalized({direction.x, 0, direction.z});
        // A negative gap is an overlap. Only what the escape so far doesn't cover is added:
        // overlaps of 0.2 and then 0.3 in the same direction add 0.2 and 0.1, not 0.5. Returning
        // false makes the visit go through every nearby piece.
        escape += level * std::max(-gap - glm::dot(escape, level), 0.0f);
        return false;
    });
    return escape;
}

std::optional<float> Volume::Raycast(const Ray& ray, float reach) const {
    const Quat toLocal = glm::conjugate(m_rotation);
    const Ray local{toLocal * (ray.Origin - m_worldCenter), toLocal * ray.Direction};
    const bool isBox = m_shape->Convex && m_shape->Convex->getShapeType() == BOX_SHAPE_PROXYTYPE;
    // The skin gives a flat mesh, whose half size is 0 along one axis, a stretch long enough to
    // cast through.
    const auto [enter, leave] = CrossBox(local, isBox ? m_halfSize : m_halfSize + kSkin);
    if (enter > leave || enter > reach || leave < 0)
        return std::nullopt;
    // For a box the crossing is already the answer. A ray that starts inside has a negative enter
    // and hits nothing.
    if (isBox)
        return enter >= 0 ? std::optional(enter) : std::nullopt;

    const float start = std::max(enter, 0.0f);
    const float end = std::min(leave, reach);
    const btTransform from = ToBullet(local.Origin + local.Direction * start, Quat());
    const btTransform to = ToBullet(local.Origin + local.Direction * end, Quat());
    const btCollisionShape* shape = m_shape->Convex.get();
    btCollisionObject holder;
    btCollisionWorld::ClosestRayResultCallback hit(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &holder, shape ? shape : m_shape->Mesh.get(), btTransform::getIdentity(),
                                    hit);
    // The fraction counts along the shortened stretch: with start 2, end 6 and fraction 0.25, the
    // distance is 3.
    return hit.hasHit() ? std::optional(glm::mix(start, end, hit.m_closestHitFraction)) : std::nullopt;
}

}  // namespace Engine
