#pragma once

#include <vector>

namespace Engine {

class AudioClip;

/// The times, in seconds, at which notes and drum strokes begin, whatever the recording's level. Silence has none, and
/// neither has a file that is cut off. It decodes the whole clip, so it belongs on a worker.
std::vector<double> DetectOnsets(const AudioClip& clip);

}  // namespace Engine
