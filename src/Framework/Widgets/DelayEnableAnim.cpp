/*
 * Hides the target on creation and shows it once the delay, counted from the first frame, has
 * passed.
 */
#include "Framework/Widgets/DelayEnableAnim.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(DelayEnableAnim);

void DelayEnableAnim::Describe(Engine::Fields<DelayEnableAnim>& fields) {
    fields.Add("target", &DelayEnableAnim::target).Add("delay", &DelayEnableAnim::delay);
}

void DelayEnableAnim::OnFirstFrame() {
    Engine::Delay(this, delay, [this] { target->SetActive(true); });
}

}  // namespace ZorvikFramework
