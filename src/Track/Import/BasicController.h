#pragma once

#include "Framework/Core/MonoSingleton.h"

#include <filesystem>

struct OnsetFrames;

namespace Engine {
class AudioClip;
}

/// Makes the note file of an imported song from the onsets in its audio.
class BasicController : public MonoSingleton<BasicController> {
public:
    static constexpr int frameSpacing = 1470;  // samples in one frame of the analysis

    /// The folder of the note files; empty until the first clip.
    std::filesystem::path txtpath;

    /// Starts on a clip, in place of any earlier one, which then fails. `onDone` is called once, and says whether the
    /// file named like the clip was written; the player has been told if the clip is no good.
    void SetAudioClip(std::shared_ptr<Engine::AudioClip> clip, Callback<bool> onDone);

    /// The frames of the analysis, marked where an onset falls.
    static OnsetFrames InFrames(const std::vector<double>& onsets, const Engine::AudioClip& clip);

private:
    void OnReadyToPlay(const std::vector<double>& onsets);
    Engine::Routine CreatePoint(std::shared_ptr<Engine::AudioClip> clip, std::vector<double> onsets);
    void GiveUp(std::string_view textKey);
    void Finish(bool written);

    std::shared_ptr<Engine::AudioClip> m_audioClip;
    Callback<bool> m_onDone;
    double m_startTime = 0;
};
