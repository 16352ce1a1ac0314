#pragma once

#include "Framework/Framework.h"

namespace ZorvikFramework {

/// Shows one of two objects, once it is told which.
class ComToggle : public Engine::Component {
public:
    Ref<Object> activeObj;
    Ref<Object> disableObj;

    static void Describe(Engine::Fields<ComToggle>& fields);

    bool IsAtive() const { return m_isAtive; }
    void SetIsAtive(bool active);

private:
    bool m_isAtive = false;
};

}  // namespace ZorvikFramework
