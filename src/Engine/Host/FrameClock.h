#pragma once

#include <optional>

namespace Engine {

/// Measures frames by the system's clock, and leans on the sound device's so that the two never drift apart.
class FrameClock {
public:
    /// The length of the frame that ends now. Both readings are in seconds, from any origin.
    float Tick(double system, std::optional<double> device);

private:
    std::optional<double> m_lastSystem;
    std::optional<double> m_expectedDevice;  // what the device would read if it agreed with the frames so far
};

}  // namespace Engine
