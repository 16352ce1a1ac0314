#pragma once

#include "Framework/Framework.h"

#include <vector>

namespace Engine {
class Drawable;
}

/// An ending in which the runner lets her hair down before the results.
class EndTrailHair : public Engine::Component {
public:
    std::vector<Ref<Object>> AllHair101Node;  // from the top down
    std::vector<Ref<Engine::Drawable>> AllHairNeedChangeColorNode;
    Ref<Object> BestBottomHairNode;

    static void Describe(Engine::Fields<EndTrailHair>& fields);

    float GetHairLength();
    /// Shows this hair in the run's colour.
    void ShowEndTrailUnfold();
    /// Lets it down as far as that score reaches.
    void StretchHair(int count);
    void UnfoldHair(int count) { StretchHair(count); }

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    Engine::Routine ShowOutcome();

    float m_hairLength = 0;
};
