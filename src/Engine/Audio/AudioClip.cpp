/*
 * A clip remembers where its encoded audio is, a file path or bytes in memory, and opens a new
 * decoder on it whenever asked. The ways of making one end in `Measured`, which decodes enough to
 * learn the rate and length and gives null if it can't.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/AudioDecoder.h"
#include "Engine/Core/Jobs.h"
#include "Engine/Core/Package.h"

#include <fstream>
#include <sstream>

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view packagePath) {
    const auto file = Package::Find(packagePath);
    return file ? FromFile(*file) : nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    // With an error code the check returns false instead of throwing, so a directory or an
    // unreadable path gives null too.
    if (std::error_code error; !std::filesystem::is_regular_file(file, error))
        return nullptr;
    AudioClip clip;
    clip.Name = file.stem();
    clip.m_file = file;
    return Measured(std::move(clip));
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string bytes, std::string name) {
    AudioClip clip;
    clip.Name = std::move(name);
    clip.m_bytes = std::move(bytes);
    return Measured(std::move(clip));
}

void AudioClip::FromFileAsync(Owner owner, std::filesystem::path file,
                              std::function<void(std::shared_ptr<AudioClip>)> done) {
    Jobs::Run(
        std::move(owner), [file = std::move(file)] { return FromFile(file); }, std::move(done));
}

std::unique_ptr<AudioDecoder> AudioClip::OpenDecoder() const {
    // An empty path marks a clip in memory. The string stream copies the bytes, so its decoder
    // does not depend on the clip's lifetime.
    if (m_file.empty())
        return AudioDecoder::Open(std::make_unique<std::istringstream>(m_bytes));
    return AudioDecoder::Open(std::make_unique<std::ifstream>(m_file, std::ios::binary));
}

std::shared_ptr<AudioClip> AudioClip::Measured(AudioClip clip) {
    const auto decoder = clip.OpenDecoder();
    if (!decoder)
        return nullptr;
    clip.m_sampleRate = decoder->SampleRate();
    clip.m_samples = decoder->CountSamples();
    // Turning down empty audio keeps `Length` above 0, which `AudioSource` divides by when it
    // wraps a position.
    return clip.m_samples > 0 ? std::make_shared<AudioClip>(std::move(clip)) : nullptr;
}

}  // namespace Engine
