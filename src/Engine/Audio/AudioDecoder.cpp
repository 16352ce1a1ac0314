/*
 * Decodes audio to stereo float pairs, with libsndfile for Ogg, WAV and FLAC and with mpg123 for
 * the rest. `Open` chooses by the first four bytes and gives the decoder an `Input`, through which
 * the C library reads the C++ stream by callbacks. `Read` then asks the chosen decoder for samples
 * and fills up what it could not deliver with silence. The libraries keep a pointer to the
 * decoder's `Input`, so a decoder must stay at its address once built.
 */
#include "Engine/Audio/AudioDecoder.h"

#include <mpg123.h>
#include <sndfile.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {
namespace {

constexpr int kHighestRate = 384'000;

/// A C++ stream with the face that the C libraries want.
struct Input {
    std::unique_ptr<std::istream> Stream;

    static Input& Of(void* input) { return *static_cast<Input*>(input); }

    // Gives the bytes really read, so a short count, or 0, tells the library that the stream has
    // ended.
    std::int64_t Read(void* to, std::int64_t count) { return Stream->read(static_cast<char*>(to), count).gcount(); }

    std::int64_t Seek(std::int64_t offset, int whence) {
        // A read that hits the end leaves the stream failed, and without this later seeks would
        // fail as well.
        Stream->clear();
        const auto from = whence == SEEK_SET ? std::ios::beg : whence == SEEK_CUR ? std::ios::cur : std::ios::end;
        return Stream->seekg(offset, from).tellg();
    }

    // Measures by going to the end, then returns to the old place, because a library may be in the
    // middle of reading.
    std::int64_t Size() {
        const std::int64_t here = Seek(0, SEEK_CUR);
        const std::int64_t size = Seek(0, SEEK_END);
        Seek(here, SEEK_SET);
        return size;
    }

    // Leaves the read position as it was, and gives fewer bytes than asked near the end: a stream
    // of 2 bytes gives 2 for a `Peek(0, 4)`.
    std::string Peek(std::int64_t offset, std::size_t count) {
        const std::int64_t here = Seek(0, SEEK_CUR);
        std::string bytes(count, '\0');
        Seek(offset, SEEK_SET);
        bytes.resize(Read(bytes.data(), count));
        Seek(here, SEEK_SET);
        return bytes;
    }
};

/// Ogg, WAV and FLAC.
class SoundFileDecoder : public AudioDecoder {
public:
    explicit SoundFileDecoder(Input input) : m_input(std::move(input)) {
        // One table serves all decoders, as `self` brings the stream. The null entry is for
        // writing, which `SFM_READ` does not need.
        static SF_VIRTUAL_IO access{
            [](void* self) { return Input::Of(self).Size(); },
            [](sf_count_t offset, int whence, void* self) { return Input::Of(self).Seek(offset, whence); },
            [](void* to, sf_count_t count, void* self) { return Input::Of(self).Read(to, count); }, nullptr,
            [](void* self) { return Input::Of(self).Seek(0, SEEK_CUR); }};
        m_file.reset(sf_open_virtual(&access, SFM_READ, &m_info, &m_input));
    }

    // A failed opening shows as rate 0, which `Open` turns into null.
    int SampleRate() const override { return m_file ? m_info.samplerate : 0; }
    // libsndfile gives `SF_COUNT_MAX` for a length it cannot tell; as 0, it makes `AudioClip` turn
    // the recording down.
    std::int64_t CountSamples() override { return m_info.frames == SF_COUNT_MAX ? 0 : m_info.frames; }

    bool IsCutOff() override {
        switch (m_info.format & SF_FORMAT_TYPEMASK) {
        case SF_FORMAT_OGG: return !HasLastOggPage();
        case SF_FORMAT_FLAC:
            // A cut file cannot reach its last sample. The second seek goes back to the start for
            // the reading that follows.
            return sf_seek(m_file.get(), m_info.frames - 1, SEEK_SET) < 0 || sf_seek(m_file.get(), 0, SEEK_SET) < 0;
        default: return IsShorterThanRiffHeaderSays();
        }
    }

    // A failed seek is remembered, so that `Decode` gives nothing instead of sound from the wrong
    // place, until a later seek succeeds.
    void Seek(std::int64_t sample) override { m_lost = sf_seek(m_file.get(), sample, SEEK_SET) < 0; }

private:
    std::size_t Decode(std::span<Vec2> samples) override {
        const std::size_t channels = m_info.channels;
        m_interleaved.resize(samples.size() * channels);
        const std::size_t count = m_lost ? 0 : sf_readf_float(m_file.get(), m_interleaved.data(), samples.size());
        // `channels > 1` adds 0 or 1 to the index: mono goes to both sides, and channels past the
        // second are dropped. With 6 channels, sample 2 takes values 12 and 13.
        for (std::size_t i = 0; i < count; ++i)
            samples[i] = {m_interleaved[i * channels], m_interleaved[i * channels + (channels > 1)]};
        return count;
    }

    bool HasLastOggPage() {
        // A page has at most 27 header bytes, 255 segment sizes and 255 segments of 255 bytes: 27
        // + 255 + 65,025. A tail this long therefore reaches back to the start of a whole last
        // page.
        constexpr std::int64_t kLongestPage = 65'307;
        constexpr std::size_t kFlagsOffset = 5;
        constexpr char kEndOfStream = 4;
        const std::string tail = m_input.Peek(std::max<std::int64_t>(0, m_input.Size() - kLongestPage), kLongestPage);
        const std::size_t page = tail.rfind("OggS");
        // The flags follow the four letters and a version byte. A stream copied to its end has the
        // end-of-stream bit set on its last page.
        return page != std::string::npos && page + kFlagsOffset < tail.size() &&
               (tail[page + kFlagsOffset] & kEndOfStream);
    }

    bool IsShorterThanRiffHeaderSays() {
        constexpr std::int64_t kUnknown = 0x7fff0000;  // recorders that cannot seek write this much or more
        std::int64_t said = 0;
        // The size stands in bytes 4 to 7, lowest byte first: 24 08 00 00 in hex is 36 + 8 * 256 =
        // 2084, and the stream counts as cut if it is shorter than that.
        for (int shift = 0; const unsigned char byte : m_input.Peek(4, 4))
            said |= std::int64_t{byte} << std::exchange(shift, shift + 8);
        return said < kUnknown && m_input.Size() < said;
    }

    // Declared before `m_file`, so it is destroyed after it; the library holds a pointer to it
    // until `sf_close`.
    Input m_input;
    SF_INFO m_info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> m_file{nullptr, sf_close};
    std::vector<float> m_interleaved;
    bool m_lost = false;
};

/// MP3 has a decoder of its own because the other silently cuts a variable-rate file without a header short.
class Mp3Decoder : public AudioDecoder {
public:
    explicit Mp3Decoder(Input input) : m_input(std::move(input)) {
        mpg123_handle* handle = m_handle.get();
        // Forced stereo and float make the output match `Vec2`, so `Decode` can write straight
        // into the caller's samples.
        mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO | MPG123_FORCE_FLOAT, 0);
        mpg123_replace_reader_handle(
            handle, [](void* self, void* to, size_t count) { return Input::Of(self).Read(to, count); },
            [](void* self, off_t offset, int whence) { return Input::Of(self).Seek(offset, whence); }, nullptr);
        int channels = 0, encoding = 0;
        // Asking for the format reads up to the first frame. Data that is no MP3 fails here and
        // leaves rate 0.
        if (mpg123_open_handle(handle, &m_input) != MPG123_OK ||
            mpg123_getformat(handle, &m_rate, &channels, &encoding) != MPG123_OK)
            m_rate = 0;
    }

    int SampleRate() const override { return static_cast<int>(m_rate); }
    std::int64_t CountSamples() override {
        // The scan goes through the whole stream, which makes the length exact instead of
        // estimated.
        return mpg123_scan(m_handle.get()) == MPG123_OK ? mpg123_length(m_handle.get()) : 0;
    }

    bool IsCutOff() override {
        // Without a header that counts the frames the length is a guess, and proves nothing.
        long delay = -1;
        mpg123_getstate(m_handle.get(), MPG123_ENC_DELAY, &delay, nullptr);
        // Has to be read before `CountSamples`, whose scan replaces the stated length by the real
        // one. A second of difference is let pass: at 44,100 Hz, a stated 441,000 samples count as
        // cut below 396,900.
        const std::int64_t said = mpg123_length(m_handle.get());
        return delay >= 0 && CountSamples() < said - m_rate;
    }

    void Seek(std::int64_t sample) override { mpg123_seek(m_handle.get(), sample, SEEK_SET); }

private:
    std::size_t Decode(std::span<Vec2> samples) override {
        std::size_t bytes = 0;
        // mpg123 may announce a format without giving data, which is not the end, so it is asked
        // again. On other results `bytes` tells how much was decoded, 0 at the end.
        while (mpg123_read(m_handle.get(), samples.data(), samples.size_bytes(), &bytes) == MPG123_NEW_FORMAT &&
               bytes == 0) {
        }
        return bytes / sizeof(Vec2);
    }

    // Has to outlive `m_handle`, which reads through it, and so is declared first.
    Input m_input;
    std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> m_handle{mpg123_new(nullptr, nullptr), mpg123_delete};
    long m_rate = 0;
};

}  // namespace

std::unique_ptr<AudioDecoder> AudioDecoder::Open(std::unique_ptr<std::istream> stream) {
    Input input{std::move(stream)};
    const std::string magic = input.Peek(0, 4);
    std::unique_ptr<AudioDecoder> decoder;
    // MP3 is the fallback because it has no fixed first bytes: it may begin with a tag or straight
    // with a frame.
    if (magic == "OggS" || magic == "RIFF" || magic == "fLaC")
        decoder = std::make_unique<SoundFileDecoder>(std::move(input));
    else
        decoder = std::make_unique<Mp3Decoder>(std::move(input));
    if (decoder->SampleRate() <= 0 || decoder->SampleRate() > kHighestRate)
        return nullptr;
    return decoder;
}

std::size_t AudioDecoder::Read(std::span<Vec2> samples) {
    const std::size_t count = Decode(samples);
    std::ranges::fill(samples.subspan(count), Vec2(0));
    return count;
}

}  // namespace Engine
