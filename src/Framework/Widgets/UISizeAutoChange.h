#pragma once

#include "Engine/Ui/Graphic.h"
#include "Framework/Framework.h"

namespace ZorvikFramework {

/// Keeps its rectangle the size of another graphic, plus margins.
class UISizeAutoChange : public Engine::UiComponent {
public:
    Ref<Engine::Graphic> target;
    float top = 0, bottom = 0, left = 0, right = 0;

    static void Describe(Engine::Fields<UISizeAutoChange>& fields);

private:
    void OnFirstFrame() override;
    void Fit();
};

}  // namespace ZorvikFramework
