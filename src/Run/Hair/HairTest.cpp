/*
 * Lines up a chain of first children, shows its segments up to index l and tests the box around
 * them against other boxes. OnCreate collects the segments, and this object is the first of them.
 * UpdateHair has to be called after a change of l, as it alone refills the list from which
 * MeasureBounds takes the box.
 */
#include "Run/Hair/HairTest.h"

#include "Data/DataManager.h"
#include "Engine/Animation/SpringBone.h"
#include "Engine/Animation/SpringCollider.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Scene.h"

REGISTER_COMPONENT(HairTest);

namespace {

constexpr float kShrinkSeconds = 0.1f;
constexpr float kSwellSeconds = 0.3f;

}  // namespace

void HairTest::Describe(Engine::Fields<HairTest>& fields) {
    fields.Add("l", &HairTest::l);
}

void HairTest::OnCreate() {
    chuckLength = -DataManager::HairLength;
    for (Object* segment = &Self(); segment; segment = segment->ChildCount() > 0 ? &segment->Child(0) : nullptr) {
        // The first segment sits half a step out, the others a whole one: a HairLength of 0.2
        // gives -0.1, then -0.2 for each.
        segment->SetLocalX(m_segments.empty() ? chuckLength / 2 : chuckLength);
        m_segments.emplace_back(segment);
    }
}

void HairTest::Init(int /*length*/) {
    Self().GetAbove<Engine::SpringBone>()->Colliders.emplace_back(Engine::Scene::FindFirst<Engine::SpringPlane>());
}

void HairTest::UpdateHair() {
    m_shown.clear();
    for (int i = 0; i < std::ssize(m_segments); ++i) {
        // The index l itself still shows, so l = 2 leaves three segments and l = -1 none.
        if (i > l) {
            Engine::Tween::Scale(m_segments[i], {0, 1, 0}, kShrinkSeconds);
        } else {
            Engine::Tween::Scale(m_segments[i], 1, kSwellSeconds);
            m_shown.push_back(m_segments[i]);
        }
    }
    MeasureBounds();
}

bool HairTest::Intersects(const Engine::Bounds& bounds) const {
    // Boxes that merely touch count as meeting: 0 to 2 and 2 to 3 overlap on that axis.
    return glm::all(glm::lessThanEqual(m_bounds.Min, bounds.Max)) &&
           glm::all(glm::lessThanEqual(bounds.Min, m_bounds.Max));
}

void HairTest::MeasureBounds() {
    m_bounds = {};
    m_bounds.Add(Self().Position());
    for (const Ref<Object>& segment : m_shown)
        m_bounds.Add(segment->Position());
}
