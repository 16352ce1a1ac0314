#pragma once

#include "Engine/Core/Ref.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AudioDecoder;

/// An Ogg, MP3, WAV or FLAC recording. It holds no samples: whoever plays it decodes it on the way.
class AudioClip {
public:
    // Each gives null for what is missing or is no audio. A clip from a file is named like it, without the extension.
    static std::shared_ptr<AudioClip> Load(std::string_view packagePath);
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file);
    static std::shared_ptr<AudioClip> FromBytes(std::string bytes, std::string name);
    /// `FromFile` on a worker, as a long MP3 has to be read through to learn its length.
    static void FromFileAsync(Owner owner, std::filesystem::path file,
                              std::function<void(std::shared_ptr<AudioClip>)> done);

    std::string Name;

    int SampleRate() const { return m_sampleRate; }
    /// Per channel.
    std::int64_t Samples() const { return m_samples; }
    /// In seconds.
    float Length() const { return static_cast<float>(m_samples) / m_sampleRate; }

    /// A decoder of its own, at the clip's start, for any thread; null if the file has gone.
    std::unique_ptr<AudioDecoder> OpenDecoder() const;

private:
    static std::shared_ptr<AudioClip> Measured(AudioClip clip);

    std::filesystem::path m_file;
    std::string m_bytes;
    int m_sampleRate = 0;
    std::int64_t m_samples = 0;
};

}  // namespace Engine
