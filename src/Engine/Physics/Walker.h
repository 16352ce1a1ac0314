#pragma once

#include "Engine/Physics/Rigidbody.h"

namespace Engine {

/// A body that walks on the level and slides along solids. To meet triggers it needs a collider too.
class Walker : public Rigidbody {
public:
    float Radius = 0.3f;
    float Height = 1.6f;
    float Clearance = 0.2f;  // it steps over what is lower than this, such as floors and rugs

    static void Describe(Fields<Walker>& fields);

    /// Goes as far as walls allow. From inside a solid that appeared around it, it may walk out.
    void Move(Vec3 displacement);
};

}  // namespace Engine
