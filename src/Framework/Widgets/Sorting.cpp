/*
 * Four components that write a sorting order, and but for TextOrder a layer, onto something drawn.
 * ParticleSystemDepth does so at every enabling, the others once on the first frame. Those that
 * take their numbers from a canvas don't follow its later changes.
 */
#include "Framework/Widgets/Sorting.h"

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Ui/Canvas.h"

namespace ZorvikFramework {

namespace {

void Sort(Engine::Drawable& drawable, int layer, int order) {
    drawable.SortingLayer = layer;
    drawable.SortingOrder = order;
}

}  // namespace

REGISTER_COMPONENT(CanvasAutoSet);

void CanvasAutoSet::Describe(Engine::Fields<CanvasAutoSet>& fields) {
    fields.Add("NeedAdd", &CanvasAutoSet::NeedAdd);
}

void CanvasAutoSet::OnFirstFrame() {
    const Ref<Engine::Canvas> own = Self().Get<Engine::Canvas>();
    // Starting from the parent keeps its own canvas out of the search.
    const Ref<Engine::Canvas> above = Self().Parent() ? Self().Parent()->GetAbove<Engine::Canvas>() : nullptr;
    if (!own || !above)
        return;
    own->SortingLayer = above->SortingLayer;
    // Under a canvas of order 3 this gives 3, or 4 with NeedAdd.
    own->SortingOrder = above->SortingOrder + (NeedAdd ? 1 : 0);
}

REGISTER_COMPONENT(ParticleSystemDepth);

void ParticleSystemDepth::Describe(Engine::Fields<ParticleSystemDepth>& fields) {
    fields.Add("layer", &ParticleSystemDepth::layer).Add("sortingOrder", &ParticleSystemDepth::sortingOrder);
}

void ParticleSystemDepth::OnEnable() {
    // The layer's number is its place in ESortingLayer, so reordering that enum moves the
    // particles.
    Sort(Self().Require<Engine::ParticleSystem>(), static_cast<int>(layer), sortingOrder);
}

REGISTER_COMPONENT(ParticleSystemDepthAuto);

void ParticleSystemDepthAuto::OnFirstFrame() {
    const Ref<Engine::Canvas> canvas = Self().GetAbove<Engine::Canvas>();
    if (!canvas)
        return;
    for (const Ref<Engine::ParticleSystem>& particles : Self().GetAllBelow<Engine::ParticleSystem>())
        Sort(*particles, canvas->SortingLayer, canvas->SortingOrder + 1);
}

REGISTER_COMPONENT(TextOrder);

void TextOrder::Describe(Engine::Fields<TextOrder>& fields) {
    fields.Add("order", &TextOrder::order);
}

void TextOrder::OnFirstFrame() {
    Self().Require<Engine::Drawable>().SortingOrder = order;
}

}  // namespace ZorvikFramework
