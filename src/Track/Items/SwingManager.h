#pragma once

#include "Framework/Framework.h"

/// Readies a swing for its ride each time it is placed.
class SwingManager : public Engine::Component {
public:
    Ref<Object> seatTrs;
    std::vector<Ref<Object>> Clouds;  // left out over the islands

    static void Describe(Engine::Fields<SwingManager>& fields);

private:
    void OnEnable() override;
};
