#pragma once

#include "Engine/Scene/Object.h"

namespace Engine {

/// Fades a subtree and gates its input. Alpha 0 alone still takes taps.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;    // off: buttons and the like below it do not react
    bool BlocksRaycasts = true;  // off: taps pass through the subtree

    static void Describe(Fields<CanvasGroup>& fields);

    struct Effect {
        float Alpha = 1;
        bool Interactable = true;
        bool BlocksRaycasts = true;
    };

    /// Of all the groups on and above an object together.
    static Effect EffectOn(const Object& object);
};

}  // namespace Engine
