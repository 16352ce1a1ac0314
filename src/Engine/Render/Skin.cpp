/*
 * Finds the two neighbouring bones that each vertex follows, from its place along a chain at rest.
 * Weights works the list out once, so Rest, Bones and Chains must be complete before the first
 * call, with `Chains[i]` matching `Rest->Skin[i]`.
 */
#include "Engine/Render/Skin.h"

namespace Engine {

const std::vector<Skin::Weight>& Skin::Weights() {
    if (m_weights.empty()) {
        m_weights.resize(Rest->Vertices.size());
        for (size_t i = 0; i < Chains.size(); ++i) {
            const SkinRun& run = Rest->Skin[i];
            for (uint32_t vertex = run.First; vertex < run.First + run.Count; ++vertex)
                m_weights[vertex] = WeightOf(Rest->Vertices[vertex].Position, Chains[i], run.Blend);
        }
    }
    return m_weights;
}

Skin::Weight Skin::WeightOf(Vec3 point, const std::vector<int>& chain, float blend) const {
    const int last = static_cast<int>(chain.size()) - 1;
    if (last == 0)
        return {chain[0], chain[0], 0};

    float place = 0;  // along the chain, in bones
    float nearest = std::numeric_limits<float>::max();
    for (int i = 0; i < last; ++i) {
        const Vec3 from = Bones[chain[i]].Origin, span = Bones[chain[i + 1]].Origin - from;
        const float along = glm::dot(point - from, span) / std::max(glm::dot(span, span), 1e-12f);
        const float distance = glm::distance(point, from + span * Clamp01(along));
        if (distance < nearest) {
            nearest = distance;
            // The last bone has no successor to mark its end, so its vertices may run on to 2.
            place = i + std::clamp(along, 0.0f, i + 1 == last ? 2.0f : 1.0f);
        }
    }
    const int joint = std::clamp<int>(std::lround(place), 1, last);
    const float half = std::clamp(blend, 0.001f, 1.0f) / 2;
    // With a blend of 0.5, joint 1 blends from 0.75 to 1.25; a place of 1 gives equal shares.
    return {chain[joint - 1], chain[joint], InverseLerp(joint - half, joint + half, place)};
}

}  // namespace Engine
