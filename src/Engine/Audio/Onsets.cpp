#include "Engine/Audio/Onsets.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDecoder.h"
#include "Engine/Audio/Fourier.h"

#include <algorithm>
#include <bit>
#include <numeric>

// An onset is a peak in the spectral flux: how much louder the bands of a musical scale have just become.

namespace Engine {
namespace {

constexpr int kSlicesPerSecond = 100;
constexpr double kWindowSeconds = 0.03;                    // at least; rounded up to a power of two of samples
constexpr double kLowestBand = 40, kHighestBand = 15'000;  // Hz
constexpr double kBandsPerOctave = 12;
constexpr float kSilence = 1e-4f;     // a band's amplitude
constexpr float kCompression = 100;   // bands this far below the loud ones count for little
constexpr int kLag = 2;               // slices between the two spectra compared
constexpr int kPeakReach = 4;         // slices after it that a peak must top
constexpr int kEchoReach = 8;         // and before it, so that a room's first echoes are no onsets
constexpr int kMeanReach = 10;        // slices either side whose mean it must stand out from
constexpr float kProminence = 0.36f;  // by this much of the song's mean flux

/// The amplitude of each band, slice by slice.
struct Spectrogram {
    std::size_t Bands = 0;
    double SliceSeconds = 0;
    std::vector<float> Cells;
};

/// The first bin of each band, and the end of the last.
std::vector<std::size_t> BandEdges(std::size_t windowLength, int rate) {
    std::vector<std::size_t> edges;
    for (double hertz = kLowestBand; hertz < std::min(kHighestBand, rate * 0.49);
         hertz *= std::exp2(1 / kBandsPerOctave)) {
        const auto bin = static_cast<std::size_t>(hertz * windowLength / rate);
        if (edges.empty() || bin > edges.back())
            edges.push_back(bin);
    }
    return edges;
}

Spectrogram Analyse(AudioDecoder& decoder) {
    const int rate = decoder.SampleRate();
    std::vector<float> window(std::bit_ceil(static_cast<std::size_t>(rate * kWindowSeconds)));
    std::vector<Vec2> slice(rate / kSlicesPerSecond);
    const std::vector<std::size_t> edges = BandEdges(window.size(), rate);
    Fourier fourier(window.size(), Fourier::kHann);

    Spectrogram spectrogram{edges.size() - 1, static_cast<double>(slice.size()) / rate};
    while (decoder.Read(slice) > 0) {
        std::ranges::transform(slice, std::shift_left(window.begin(), window.end(), slice.size()), [](Vec2 sample) {
            return std::isfinite(sample.x + sample.y) ? (sample.x + sample.y) / 2 : 0;
        });
        const auto bins = fourier.Amplitudes(window).begin();
        for (std::size_t band = 0; band < spectrogram.Bands; ++band) {
            const float power =
                std::inner_product(bins + edges[band], bins + edges[band + 1], bins + edges[band], 0.0f);
            spectrogram.Cells.push_back(std::sqrt(power));
        }
    }
    return spectrogram;
}

/// The amplitude that only one cell in a hundred exceeds.
float LoudAmplitude(const std::vector<float>& cells) {
    std::vector<float> some;
    for (std::size_t i = 0; i < cells.size(); i += 17)
        some.push_back(cells[i]);
    const auto loud = some.begin() + some.size() * 99 / 100;
    std::ranges::nth_element(some, loud);
    return some.empty() ? 0 : *loud;
}

/// A band is compared with the loudest of itself and its neighbours a moment before, so vibrato is no onset.
std::vector<float> Flux(Spectrogram& spectrogram, float loud) {
    for (float& cell : spectrogram.Cells)
        cell = std::log(1 + kCompression * cell / loud);
    std::vector<float> flux(spectrogram.Cells.size() / spectrogram.Bands);
    for (std::size_t slice = kLag; slice < flux.size(); ++slice) {
        const std::span now = std::span(spectrogram.Cells).subspan(slice * spectrogram.Bands);
        const std::span before = std::span(spectrogram.Cells).subspan((slice - kLag) * spectrogram.Bands);
        for (std::size_t band = 1; band + 1 < spectrogram.Bands; ++band)
            flux[slice] += std::max(0.0f, now[band] - std::ranges::max(before.subspan(band - 1, 3)));
    }
    return flux;
}

float Mean(std::span<const float> values) {
    return std::reduce(values.begin(), values.end()) / values.size();
}

std::vector<double> PickPeaks(std::span<const float> flux, double sliceSeconds) {
    const auto around = [flux](std::size_t slice, std::size_t before, std::size_t after) {
        const std::size_t first = slice - std::min(slice, before);
        return flux.subspan(first, std::min(slice + after + 1, flux.size()) - first);
    };
    const float prominence = kProminence * Mean(flux);
    std::vector<double> onsets;
    for (std::size_t slice = 0; slice < flux.size(); ++slice) {
        const bool isPeak = &*std::ranges::max_element(around(slice, kEchoReach, kPeakReach)) == &flux[slice];
        // The flux peaks about two slices after the attack has entered the window.
        if (isPeak && flux[slice] > Mean(around(slice, kMeanReach, kMeanReach)) + prominence)
            onsets.push_back((slice - 2.0) * sliceSeconds);
    }
    return onsets;
}

}  // namespace

std::vector<double> DetectOnsets(const AudioClip& clip) {
    constexpr int kLowestRate = 4000;
    const auto decoder = clip.OpenDecoder();
    if (!decoder || decoder->SampleRate() < kLowestRate || decoder->IsCutOff())
        return {};
    Spectrogram spectrogram = Analyse(*decoder);
    const float loud = LoudAmplitude(spectrogram.Cells);
    if (!(loud > kSilence))
        return {};
    return PickPeaks(Flux(spectrogram, loud), spectrogram.SliceSeconds);
}

}  // namespace Engine
