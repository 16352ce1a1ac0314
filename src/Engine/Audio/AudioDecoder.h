#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <span>

namespace Engine {

/// Reads encoded audio as left and right pairs at its own rate. One thread uses it at a time.
class AudioDecoder {
public:
    /// Tells the format from the content; null if it is none that we play.
    static std::unique_ptr<AudioDecoder> Open(std::unique_ptr<std::istream> stream);

    virtual ~AudioDecoder() = default;

    virtual int SampleRate() const = 0;
    /// May read the whole stream.
    virtual std::int64_t CountSamples() = 0;
    /// Whether the stream is shorter than it says, as after an interrupted copy. Ask before reading.
    virtual bool IsCutOff() = 0;

    virtual void Seek(std::int64_t sample) = 0;
    /// Returns how many were decoded; the rest of `samples`, past the end or a damaged place, is silence.
    std::size_t Read(std::span<Vec2> samples);

private:
    virtual std::size_t Decode(std::span<Vec2> samples) = 0;
};

}  // namespace Engine
