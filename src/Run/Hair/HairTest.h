#pragma once

#include "Framework/Framework.h"

#include <vector>

/// A chain for trying hair out: its segments swell and shrink by tweens, and it knows the box they fill.
class HairTest : public Engine::Component {
public:
    static inline float chuckLength = 0;  // along x, from one segment to the next

    int l = 0;  // the last segment that shows

    static void Describe(Engine::Fields<HairTest>& fields);

    /// Lets the spring bone above it lie on the scene's ground.
    void Init(int length);
    void UpdateHair();
    bool Intersects(const Engine::Bounds& bounds) const;

private:
    void OnCreate() override;
    void OnUpdate() override { MeasureBounds(); }

    void MeasureBounds();

    std::vector<Ref<Object>> m_segments;
    std::vector<Ref<Object>> m_shown;
    Engine::Bounds m_bounds;
};
