#pragma once

// What dresses the ball's roads and their surroundings.

#include "Framework/Framework.h"

/// Scrolls a texture of its renderer's shared material along u.
class TextureMove : public Engine::Component {
public:
    std::string TexName = "_MainTex";
    float MoveSpeed = 10;  // widths a second

    static void Describe(Engine::Fields<TextureMove>& fields);

private:
    void OnUpdate() override;

    float m_offset = 0;
};

/// Scenery that travels with the roads, if it is there before they are built.
class Building : public Engine::Component {
    void OnFirstFrame() override;
};

/// At the far end of a building: throws it ahead when the ball gets there, and sinks it out of the turntable's way.
class BuildingEndPoint : public Engine::Component {
public:
    Vec3 PositionAdd{0, -230, 550};

    static void Describe(Engine::Fields<BuildingEndPoint>& fields);

private:
    void OnCreate() override { m_building = Self().Parent(); }
    void OnContactBegin(Engine::Collider& other) override;

    Ref<Object> m_building;
};
