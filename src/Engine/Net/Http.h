#pragma once

#include "Engine/Net/HttpRequest.h"

namespace Engine {

/// Drives every HttpRequest from the main thread.
class Http {
public:
    /// Sends and receives whatever can be without waiting. The frame loop calls it once a frame.
    static void Pump();
    /// Whether a request is waiting for the network, so that a virtual clock must not outrun real time.
    static bool Busy();
};

}  // namespace Engine
