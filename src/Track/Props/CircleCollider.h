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
    /// Turns this object about `currentObject` in the plane across the track, by the angle between that object's up
    /// and this object's offset from `target`.
    void test(const Object& currentObject, const Object& target);
};
