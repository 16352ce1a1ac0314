#pragma once

#include <functional>

/// One flight simulation in the game manager's queue.
struct KavelEventData {
    /// Runs one physics step, and says whether there are more to run.
    std::function<bool()> Event;
    bool CanPhysicsStep = true;
};
