/*
 * Finds touching pairs once a step and reports them as begun, staying or ended. Step gathers a
 * sweep for each collider with a shape, examines movers against the rest and each other, then
 * compares the result with the contacts of the step before. Handlers run only after all pairs are
 * examined, because sweeps hold plain pointers, while contacts hold references that are checked
 * before each report.
 */
#include "Engine/Physics/Contacts.h"

#include "Engine/Physics/Volume.h"
#include "Engine/Scene/Object.h"

namespace Engine {

namespace {

constexpr float kSweepSpacing = 0.1f;  // less than any body is thick
constexpr float kLeap = 2;             // what moves further in one step was put there, and touched nothing on the way

}  // namespace

void Contacts::Step() {
    std::swap(m_touching, m_touchedBefore);
    m_touching.clear();
    GatherSweeps();

    Bounds nearMovers;
    for (const Sweep& mover : m_movers) {
        nearMovers.Add(mover.Covered.Min);
        nearMovers.Add(mover.Covered.Max);
    }
    // Drops what lies far from all movers, so that the pair loop below stays short.
    std::erase_if(m_others, [&](const Sweep& other) { return !Overlap(other.Covered, nearMovers); });
    for (const Sweep& mover : m_movers) {
        for (const Sweep& other : m_others)
            Examine(mover, other);
        // Added after its own turn, so a mover never meets itself and each pair of movers is
        // examined once: B with A, then C with A and B.
        m_others.push_back(mover);
    }
    // New contacts are reported in the order they were reached. Those that go on have moment 0 and
    // come first.
    std::ranges::stable_sort(m_touching, {}, &Contact::Moment);

    for (const Contact& contact : m_touchedBefore) {
        if (!Holds(m_touching, contact))
            Report(contact, &Component::OnContactEnd);
    }
    for (const Contact& contact : m_touching)
        Report(contact, Holds(m_touchedBefore, contact) ? &Component::OnContactStay : &Component::OnContactBegin);
}

void Contacts::GatherSweeps() {
    m_movers.clear();
    m_others.clear();
    Collider::Live().ForEach([this](Collider& collider) {
        Bounds covered = collider.WorldBounds();
        // Forgetting the position keeps a collider that gets its size back from sweeping across
        // the gap.
        if (covered.IsEmpty())
            return collider.m_lastStepPosition.reset();

        const Vec3 position = covered.Center();
        // Stores the new position and takes the old one. On the first step there is none, so the
        // travel is zero.
        Vec3 travel = position - std::exchange(collider.m_lastStepPosition, position).value_or(position);
        if (glm::dot(travel, travel) > kLeap * kLeap)
            travel = Vec3(0);
        // Stretches the box back to where it started: 1 to 2 after a travel of 0.5 covers 0.5 to
        // 2.
        covered = {glm::min(covered.Min, covered.Min - travel), glm::max(covered.Max, covered.Max - travel)};
        (collider.Body() ? m_movers : m_others).push_back({&collider, collider.Body(), travel, covered});
    });
}

void Contacts::Examine(const Sweep& mover, const Sweep& other) {
    const bool canMeet = mover.Body != other.Body && (mover.Swept->IsTrigger || other.Swept->IsTrigger);
    if (!canMeet || !Overlap(mover.Covered, other.Covered))
        return;

    Contact contact{mover.Swept, other.Swept, {mover.Swept->m_activation, other.Swept->m_activation}};
    if (Holds(m_touchedBefore, contact)) {
        // A known contact is tested only where the step ended. A sweep would also find the touch
        // along the way and so hide that the two have parted.
        if (mover.Swept->PlacedVolume()->Touches(*other.Swept->PlacedVolume(), Vec3(0)))
            m_touching.push_back(contact);
    } else if (const std::optional<float> moment = FirstTouch(mover, other)) {
        contact.Moment = *moment;
        m_touching.push_back(contact);
    }
}

std::optional<float> Contacts::FirstTouch(const Sweep& mover, const Sweep& other) {
    // Seen from the other collider, so that two moving ones need only one sweep.
    const Vec3 travel = mover.Travel - other.Travel;
    // A travel of 0.35 gives 4 samples, at 0.25, 0.5, 0.75 and 1; no travel gives one, at the end.
    const int samples = 1 + static_cast<int>(glm::length(travel) / kSweepSpacing);
    for (int sample = 1; sample <= samples; ++sample) {
        const float moment = static_cast<float>(sample) / samples;
        // Both volumes stand at their end positions, so the offset leads back: half the travel at
        // moment 0.5, nothing at 1.
        if (mover.Swept->PlacedVolume()->Touches(*other.Swept->PlacedVolume(), travel * (moment - 1)))
            return moment;
    }
    return std::nullopt;
}

bool Contacts::Holds(const std::vector<Contact>& contacts, const Contact& contact) {
    // Compares activation numbers, so a collider that was disabled and enabled again makes a new
    // contact.
    return std::ranges::find(contacts, contact.Activations, &Contact::Activations) != contacts.end();
}

/// An earlier handler of this step may have hidden, reused, destroyed or shrunk either side.
bool Contacts::IsCurrent(const Contact& contact) {
    const auto isCurrent = [](const Ref<Collider>& collider, std::uint32_t activation) {
        return collider && collider->IsLive() && collider->m_activation == activation &&
               !collider->Self().IsBeingDestroyed() && collider->PlacedVolume();
    };
    return isCurrent(contact.First, contact.Activations.first) && isCurrent(contact.Second, contact.Activations.second);
}

void Contacts::Report(const Contact& contact, Hook hook) {
    if (!IsCurrent(contact))
        return;
    const auto tell = [hook](Collider& own, Collider& other) {
        // By index, since a handler may add components.
        for (std::size_t i = 0; i < own.Self().Components().size(); ++i) {
            // Fetched anew each round, as an earlier handler may have disabled this component.
            if (Component& component = *own.Self().Components()[i]; component.IsLive())
                Guard([&] { (component.*hook)(other); });
        }
    };
    tell(*contact.First, *contact.Second);
    tell(*contact.Second, *contact.First);
}

}  // namespace Engine
