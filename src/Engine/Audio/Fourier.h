#pragma once

#include <array>
#include <complex>
#include <memory>
#include <span>
#include <vector>

struct kiss_fftr_state;

namespace Engine {

/// Takes the spectra of windowed stretches of sound, all of one even length.
class Fourier {
public:
    /// The weights of the cosines that add up to a window.
    using Window = std::array<float, 4>;
    static constexpr Window kHann{0.5f, -0.5f, 0, 0};
    static constexpr Window kBlackmanHarris{0.35875f, -0.48829f, 0.14128f, -0.01168f};

    Fourier(std::size_t length, const Window& window);

    /// One for every two samples; a sine of amplitude 1 gives 1.
    const std::vector<float>& Amplitudes(std::span<const float> samples);

private:
    std::unique_ptr<kiss_fftr_state, void (*)(void*)> m_plan;
    std::vector<float> m_window;
    std::vector<float> m_windowed;
    std::vector<std::complex<float>> m_bins;
    std::vector<float> m_amplitudes;
};

}  // namespace Engine
