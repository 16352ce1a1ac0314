#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// Audio files made for a test.
namespace Recording {

/// Writes mono sound, given as a function of the time in seconds, in the format that the file's extension names.
/// `mp3Options` go to the encoder.
std::filesystem::path Write(const std::filesystem::path& file, double seconds, int rate,
                            const std::function<double(double)>& sound,
                            const std::vector<std::string>& mp3Options = {});

/// A steady tone at half of full scale.
std::function<double(double)> Tone(double hertz);
/// Plucked notes of changing pitch, one every `period` seconds.
std::function<double(double)> Plucks(double period, double level = 0.5);

}  // namespace Recording
