/*
 * Samples a function of time into a mono audio file, through libsndfile or, for MP3, through the
 * lame encoder. Tone and Plucks make such functions.
 */
#include "Support/Recording.h"

#include "Support/Process.h"
#include "Support/TempFolder.h"

#include <sndfile.hh>

#include <cmath>
#include <map>
#include <numbers>

namespace Recording {

std::filesystem::path Write(const std::filesystem::path& file, double seconds, int rate,
                            const std::function<double(double)>& sound, const std::vector<std::string>& mp3Options) {
    if (file.extension() == ".mp3") {
        const TempFolder scratch;
        // Calls itself for a WAV file that lame then encodes; the scratch folder goes when this
        // block is left.
        std::vector<std::string> command{"lame", "--quiet", Write(scratch / "plain.wav", seconds, rate, sound), file};
        command.insert(command.begin() + 1, mp3Options.begin(), mp3Options.end());
        if (const Process::Result result = Process::Run(command); result.Status != 0)
            throw std::runtime_error("lame failed: " + result.Output);
        return file;
    }
    // An extension that is not listed makes at() throw.
    const std::map<std::string, int> formats{{".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
                                             {".flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
                                             {".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS}};
    SndfileHandle output(file.c_str(), SFM_WRITE, formats.at(file.extension()), 1, rate);
    std::vector<double> chunk;
    for (long sample = 0, count = std::lround(seconds * rate); sample < count; ++sample) {
        chunk.push_back(sound(static_cast<double>(sample) / rate));
        // The second condition writes the last, shorter chunk: 0.5 seconds at 44100 Hz are 22050
        // samples, five chunks of 4096 and one of 1570.
        if (chunk.size() == 4096 || sample + 1 == count) {
            output.write(chunk.data(), std::ssize(chunk));
            chunk.clear();
        }
    }
    return file;
}

std::function<double(double)> Tone(double hertz) {
    return [hertz](double time) { return 0.5 * std::sin(2 * std::numbers::pi * hertz * time); };
}

std::function<double(double)> Plucks(double period, double level) {
    return [=](double time) {
        const double age = std::fmod(time, period);
        // Each note is 7 semitones above the one before, wrapped within an octave over 220 Hz: 0,
        // 7, 2, 9 and so on. The phase counts from the note's own start, so each begins at zero.
        const double phase =
            2 * std::numbers::pi * 220 * std::exp2(static_cast<int>(time / period) * 7 % 12 / 12.0) * age;
        // The three partials add up to at most 1.8 times the level, so the default of 0.5 stays
        // below full scale.
        return level * std::exp(-12 * age) * (std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(5 * phase));
    };
}

}  // namespace Recording
