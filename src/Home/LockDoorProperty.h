#pragma once

#include "Framework/Framework.h"

/// Marks the trigger in front of a room that is not open yet.
class LockDoorProperty : public Engine::Component {
public:
    std::string LockDoorRoomId;

    static void Describe(Engine::Fields<LockDoorProperty>& fields);
};
