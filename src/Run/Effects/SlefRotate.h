#pragma once

#include "Framework/Framework.h"

/// Turns an object while the player drags on this one's collider.
class SlefRotate : public Engine::Component {
public:
    float speed = 0.5f;  // degrees a pixel
    Ref<Object> Traget;  // its own object unless set

    static void Describe(Engine::Fields<SlefRotate>& fields);

private:
    void OnCreate() override;
    Engine::Routine FollowDrag();
};
