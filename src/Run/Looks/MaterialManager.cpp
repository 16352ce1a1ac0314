/*
 * Holds the groups of scrolling materials and finds them by id. GetGroupScrollMaterialById leaves
 * a missing group to its caller, while Multicolor treats it as a failure.
 */
#include "Run/Looks/MaterialManager.h"

#include "Data/ConstData.h"
#include "Engine/Render/Material.h"

REGISTER_COMPONENT(MaterialManager);

using Group = ScrollMulticolorHairMaterialType;

void Group::Describe(Engine::Fields<Group>& fields) {
    fields.Add("Id", &Group::Id)
        .Add("OnRoad", &Group::OnRoad)
        .Add("OnHead", &Group::OnHead)
        .Add("HairTail", &Group::HairTail);
}

void MaterialManager::Describe(Engine::Fields<MaterialManager>& fields) {
    fields.Add("ScrollMulticolorHairMaterialTypes", &MaterialManager::ScrollMulticolorHairMaterialTypes);
}

const Group* MaterialManager::GetGroupScrollMaterialById(int id) const {
    const auto found = std::ranges::find(ScrollMulticolorHairMaterialTypes, id, &Group::Id);
    // Points into the list itself, so it holds only until the list changes. If two groups share an
    // id, the first is found.
    return found == ScrollMulticolorHairMaterialTypes.end() ? nullptr : &*found;
}

const Group& MaterialManager::Multicolor() const {
    const Group* group = GetGroupScrollMaterialById(ConstData::ScrollMulticolorHairId);
    // Throwing here lets callers use the materials of the result without a test for null on the
    // group.
    if (!group)
        throw Engine::Failure("{} lacks the multicolour group {}", Self().Path(), ConstData::ScrollMulticolorHairId);
    return *group;
}
