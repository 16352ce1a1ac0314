#pragma once

#include "Engine/Physics/Collider.h"

#include <vector>

namespace Engine {

/// Finds which colliders touch on each physics step, and tells their objects what began, stayed and ended.
/// A contact whose collider is hidden or destroyed is forgotten without a word.
class Contacts {
public:
    void Step();

private:
    /// A collider as it went through this step.
    struct Sweep {
        Collider* Swept = nullptr;
        const Rigidbody* Body = nullptr;
        Vec3 Travel;
        Bounds Covered;
    };

    struct Contact {
        Ref<Collider> First;
        Ref<Collider> Second;
        std::pair<std::uint32_t, std::uint32_t> Activations;
        float Moment = 0;  // within the step, from 0 to 1
    };

    using Hook = void (Component::*)(Collider&);

    void GatherSweeps();
    void Examine(const Sweep& mover, const Sweep& other);
    static std::optional<float> FirstTouch(const Sweep& mover, const Sweep& other);
    static bool Holds(const std::vector<Contact>& contacts, const Contact& contact);
    static bool IsCurrent(const Contact& contact);
    static void Report(const Contact& contact, Hook hook);

    std::vector<Sweep> m_movers;
    std::vector<Sweep> m_others;
    std::vector<Contact> m_touching;
    std::vector<Contact> m_touchedBefore;
};

}  // namespace Engine
