/*
 * Keeps a component's materials by slot and settles which one a submesh is drawn with, falling
 * back when there is none. Materials are shared until OwnMaterial swaps a slot's for a private
 * clone, which it remembers so that later calls reuse it.
 */
#include "Engine/Render/Drawable.h"

#include "Engine/Scene/Object.h"

namespace Engine {

void Drawable::Describe(Fields<Drawable>& fields) {
    fields.Add("Materials", &Drawable::m_materials)
        .Shorthand("Material", [](Drawable& to, const Data& node) { to.SetMaterial(node.As<MaterialPtr>()); })
        .Add("SortingOrder", &Drawable::SortingOrder);
}

Roster<Drawable>& Drawable::Live() {
    static Roster<Drawable> live;
    return live;
}

void Drawable::SetMaterials(std::vector<MaterialPtr> materials) {
    m_materials = std::move(materials);
}

MaterialPtr Drawable::SharedMaterial(int slot) const {
    if (slot >= 0 && slot < std::ssize(m_materials))
        return m_materials[slot];
    // Slot 0 of an empty list gives the fallback, but a null stored in the list is returned as
    // null above.
    return slot == 0 ? FallbackMaterial() : nullptr;
}

void Drawable::SetMaterial(MaterialPtr material, int slot) {
    if (slot >= std::ssize(m_materials))
        m_materials.resize(slot + 1);
    // A negative slot isn't caught by the resize, and `at` throws for it.
    m_materials.at(slot) = std::move(material);
}

const MaterialPtr& Drawable::OwnMaterial(int slot) {
    if (slot >= std::ssize(m_ownCopies))
        m_ownCopies.resize(slot + 1);
    MaterialPtr& own = m_ownCopies.at(slot);
    // They differ on the first call, and again once another material has been set on the slot;
    // then a new clone is made. The returned reference may not outlive a call for a higher slot,
    // which can move the vector.
    if (own != MaterialFor(slot)) {
        own = MaterialFor(slot)->Clone();
        SetMaterial(own, slot);
    }
    return own;
}

const std::vector<MaterialPtr>& Drawable::OwnMaterials() {
    // Slot 0 is visited even without materials, so the fallback is cloned as well.
    for (int slot = 0; slot == 0 || slot < std::ssize(m_materials); ++slot)
        OwnMaterial(slot);
    return m_materials;
}

const MaterialPtr& Drawable::MaterialFor(size_t slot) const {
    if (m_materials.empty())
        return FallbackMaterial();
    const MaterialPtr& material = m_materials[std::min(slot, m_materials.size() - 1)];
    return material ? material : FallbackMaterial();
}

int Drawable::Layer() const {
    const Object* object = &Self();
    while (object && object->Layer() == 0)
        object = object->Parent().Get();
    return object ? object->Layer() : 0;
}

// One instance serves all callers, so clone it before changing anything.
const MaterialPtr& Drawable::EffectMaterial() {
    static const MaterialPtr effect = [] {
        auto material = std::make_shared<Material>(Look::Unlit, Blend::Alpha);
        material->Name = "Effect";
        material->TwoSided = true;
        return material;
    }();
    return effect;
}

}  // namespace Engine
