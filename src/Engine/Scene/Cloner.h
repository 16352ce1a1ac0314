#pragma once

#include "Engine/Scene/Object.h"

#include <unordered_map>

namespace Engine {

/// Copies trees of objects so that references among them point into the copies.
class Cloner final : private Links {
public:
    /// The copy is dormant, and its fields are unset, until `Finish`.
    Object& Clone(const Object& original, Object& parent);
    void Finish();

private:
    Object& CloneSubtree(const Object& original, Object& parent);
    Tracked* Counterpart(Tracked* original) const override;

    std::vector<Object*> m_roots;
    std::vector<std::pair<const Component*, Component*>> m_components;
    std::unordered_map<const Tracked*, Tracked*> m_copies;
};

}  // namespace Engine
