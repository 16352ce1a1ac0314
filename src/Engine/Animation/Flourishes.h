#pragma once

// Small motions that a template can give an object without any code. Each should have its part of the pose to itself,
// so on an object that code moves, put it on a child.

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Turns steadily about its own axes.
class Spin : public Component {
public:
    Vec3 Speed{0, 90, 0};  // degrees a second

    static void Describe(Fields<Spin>& fields);

private:
    void OnUpdate() override;
};

/// Something that swings about its own pose.
class Oscillation : public Component {
public:
    float Period = 1.5f;  // seconds
    float Phase = 0;      // in periods

    static void Describe(Fields<Oscillation>& fields);

protected:
    /// From -1 to 1, in step with all others of the same period.
    float Wave() const;
};

/// Floats to and fro.
class Bob : public Oscillation {
public:
    Vec3 Reach{0, 0.1f, 0};

    static void Describe(Fields<Bob>& fields);

private:
    void OnUpdate() override;

    Vec3 m_offset;
};

/// Rocks to and fro.
class Sway : public Oscillation {
public:
    Vec3 Reach{0, 0, 10};  // degrees

    static void Describe(Fields<Sway>& fields);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    Quat m_rest;
};

/// Swells and shrinks.
class Pulse : public Oscillation {
public:
    Vec3 Reach{0.06f};  // a share of its size

    static void Describe(Fields<Pulse>& fields);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    Vec3 m_rest;
};

/// Springs up to its size each time it is shown.
class PopIn : public Component {
public:
    float From = 0;  // a share of its size
    float Seconds = 0.3f;
    float Delay = 0;

    static void Describe(Fields<PopIn>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;

    Tween m_pop;
};

}  // namespace Engine
