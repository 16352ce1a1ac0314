#pragma once

#include "Engine/Animation/SpringCollider.h"
#include "Framework/Framework.h"

/// Holds the planes that hair can lie on while the runner is on a stair.
class DynamincStairCollider : public Engine::Component {
public:
    static inline Ref<DynamincStairCollider> Instance;

    std::vector<Ref<Engine::SpringPlane>> Planes;

    static void Describe(Engine::Fields<DynamincStairCollider>& fields) {
        fields.Add("Planes", &DynamincStairCollider::Planes);
    }

private:
    void OnCreate() override { Instance = this; }
};
