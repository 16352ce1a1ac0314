#pragma once

#include "Framework/Framework.h"

/// Winds parts into one turn of a spiral about its object.
class CircleCollider : public Engine::Component {
public:
    Engine::Template Item;
    int itemCount = 36;
    float r = 2.5f;

    static void Describe(Engine::Fields<CircleCollider>& fields);

    void CreateCircle();
};
