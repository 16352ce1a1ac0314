#pragma once

#include "Framework/Framework.h"

namespace ZorvikFramework {

/// The ring and the pointing hand that invite a tap.
class NextBtn : public Engine::Component {
public:
    Ref<Object> Circle;
    Ref<Object> Touch;

    static void Describe(Engine::Fields<NextBtn>& fields);

    void SetActive(bool active);

private:
    void OnCreate() override { SetActive(true); }
};

}  // namespace ZorvikFramework
