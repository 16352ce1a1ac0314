/*
 * Combines the groups from the root down to an object into one effect. Alphas multiply, so 0.5
 * inside 0.5 gives 0.25, while a flag switched off by one enabled group cannot be restored further
 * down.
 */
#include "Engine/Ui/CanvasGroup.h"

namespace Engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("Alpha", &CanvasGroup::Alpha)
        .Add("Interactable", &CanvasGroup::Interactable)
        .Add("BlocksRaycasts", &CanvasGroup::BlocksRaycasts);
}

CanvasGroup::Effect CanvasGroup::EffectOn(const Object& object) {
    Effect effect = object.Parent() ? EffectOn(*object.Parent()) : Effect();
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>(); group && group->IsEnabled()) {
        effect.Alpha *= group->Alpha;
        effect.Interactable &= group->Interactable;
        effect.BlocksRaycasts &= group->BlocksRaycasts;
    }
    return effect;
}

}  // namespace Engine
