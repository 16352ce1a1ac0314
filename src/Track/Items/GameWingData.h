#pragma once

#include "Framework/Framework.h"

/// A pickup that lends the runner a pair of wings.
class GameWingData : public Engine::Component {
public:
    int Id = 0;

    static void Describe(Engine::Fields<GameWingData>& fields) { fields.Add("Id", &GameWingData::Id); }
};
