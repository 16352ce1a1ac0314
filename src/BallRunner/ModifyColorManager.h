#pragma once

#include "Framework/Framework.h"

/// Gives the ball runner's scene one of its colour themes.
class ModifyColorManager : public Engine::Component {
public:
    static inline Ref<ModifyColorManager> Instance;

    void SetColor(int index) { m_index = index; }

private:
    int m_index = 0;
};
