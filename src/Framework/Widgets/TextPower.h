#pragma once

#include "Framework/Framework.h"

namespace ZorvikFramework {

/// Keeps the text on its object from wrapping at blanks.
class TextPower : public Engine::Component {
private:
    void OnCreate() override;
    void BindWords();
};

}  // namespace ZorvikFramework
