#pragma once

#include "Engine/Ui/UiComponent.h"
#include "Framework/Framework.h"

namespace ZorvikFramework {

/// Keeps an underline as wide as the text on this object.
class LineGetSize : public Engine::UiComponent {
public:
    Ref<Engine::RectTransform> LinePoint;

    static void Describe(Engine::Fields<LineGetSize>& fields);

    /// What the text would like, but no higher than its box.
    Vec2 GetSize() const;

private:
    void OnCreate() override;
    void FitLine();
};

}  // namespace ZorvikFramework
