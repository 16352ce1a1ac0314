/*
 * Turns a block of samples into the amplitudes of its frequency bands. The constructor works out
 * the scaled window and the plan once, and `Amplitudes` reuses them with its buffers, so the
 * returned reference holds its values until the next call.
 */
#include "Engine/Audio/Fourier.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <numbers>

namespace Engine {

Fourier::Fourier(std::size_t length, const Window& window)
    : m_plan(kiss_fftr_alloc(static_cast<int>(length), 0, nullptr, nullptr), std::free),
      m_window(length),
      m_windowed(length),
      m_bins(length / 2 + 1),
      m_amplitudes(length / 2) {
    // Makes a full-scale sine in the middle of a band read 1: with length 1024 and a first term of
    // 0.5 its raw magnitude is 1024 * 0.5 / 2 = 256, and the scale is 1/256.
    const float scale = 2 / (window[0] * length);
    for (std::size_t i = 0; i < length; ++i) {
        for (std::size_t term = 0; term < window.size(); ++term)
            m_window[i] += scale * window[term] * std::cos(2 * std::numbers::pi_v<float> * term * i / length);
    }
}

const std::vector<float>& Fourier::Amplitudes(std::span<const float> samples) {
    std::ranges::transform(samples, m_window, m_windowed.begin(), std::multiplies());
    kiss_fftr(m_plan.get(), m_windowed.data(), reinterpret_cast<kiss_fft_cpx*>(m_bins.data()));
    // The transform fills `length / 2 + 1` bins; the last, at half the sample rate, is left out.
    for (std::size_t i = 0; i < m_amplitudes.size(); ++i)
        m_amplitudes[i] = std::sqrt(m_bins[i].real() * m_bins[i].real() + m_bins[i].imag() * m_bins[i].imag());
    return m_amplitudes;
}

}  // namespace Engine
