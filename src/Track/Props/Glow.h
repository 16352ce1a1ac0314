#pragma once

#include "Framework/Framework.h"

/// A glow that rises out of the way of every road it meets after the first.
class Glow : public Engine::Component {
public:
    void OnContactBegin(Engine::Collider& other) override;

private:
    bool m_isFirstEnterRoad = true;
};
