#pragma once

#include "Engine/Core/Roster.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/View.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// The layer of canvases. What lies below one is drawn by the UI, and by no camera that leaves this layer out.
inline constexpr int kUiLayer = 5;

/// The base of every component that cameras draw: some triangles, and a material for each submesh.
class Drawable : public Component {
public:
    struct Geometry {
        const Mesh* Triangles = nullptr;
        Mat4 ToWorld;
    };

    /// Overrides of its materials' properties, for this component alone.
    MaterialProperties Properties;
    /// Among transparent things, a higher order is drawn later whatever the distance.
    int SortingOrder = 0;
    /// Inside a window, the canvas layer it is sorted with, by `SortingOrder`; none for its place in the tree.
    std::optional<int> SortingLayer;

    static void Describe(Fields<Drawable>& fields);
    static Roster<Drawable>& Live();

    /// Shared with whoever else uses them. A submesh without one takes the last; one beyond the submeshes draws
    /// the last submesh again.
    const std::vector<MaterialPtr>& Materials() const { return m_materials; }
    void SetMaterials(std::vector<MaterialPtr> materials);
    /// Null for an empty slot.
    MaterialPtr SharedMaterial(int slot = 0) const;
    void SetMaterial(MaterialPtr material, int slot = 0);
    /// The slot's material, first replaced by a copy that is this component's alone.
    const MaterialPtr& OwnMaterial(int slot = 0);
    const std::vector<MaterialPtr>& OwnMaterials();
    /// The material that the slot is drawn with.
    const MaterialPtr& MaterialFor(size_t slot) const;

    /// Its object's layer, or while that is 0, the nearest other one above.
    int Layer() const;

    /// What to draw for a view. The mesh stays good until the next call.
    virtual Geometry GeometryFor(const View& view) = 0;

protected:
    void OnEnable() override { Live().Join(*this); }
    void OnDisable() override { Live().Leave(*this); }

    /// What it is drawn with while it has no materials.
    virtual const MaterialPtr& FallbackMaterial() const { return Material::Default(); }
    /// Unlit, alpha-blended and two-sided.
    static const MaterialPtr& EffectMaterial();

private:
    std::vector<MaterialPtr> m_materials;
    std::vector<MaterialPtr> m_ownCopies;
};

}  // namespace Engine
