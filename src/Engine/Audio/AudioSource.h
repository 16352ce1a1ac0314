#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace Engine {

class Voice;

/// Plays a clip. Its position is the game time for which it has played, so it never drifts from what moves by frame
/// time, and it stands still while time is frozen.
class AudioSource : public Component {
public:
    float Volume = 1;
    /// The speed of playing; 2 is an octave up.
    float Pitch = 1;
    bool Loop = false;

    static void Describe(Fields<AudioSource>& fields);

    const std::shared_ptr<AudioClip>& Clip() const { return m_main.Clip; }
    /// Stops what was playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// Plays the clip from `seconds`, also if it is playing already. Nothing happens without a clip.
    void Play(float seconds = 0);
    void PlayDelayed(float delay) { Play(-delay); }
    /// Plays another clip once, over whatever this source plays.
    void PlayOneShot(std::shared_ptr<AudioClip> clip);
    void Pause();
    /// Goes on only after `Pause`.
    void UnPause();
    /// Rewinds, and ends the one-shots too.
    void Stop();
    /// True during a delay, false in a pause.
    bool IsPlaying() const { return m_state == State::Playing; }

    /// In seconds.
    float Position() const;
    void SetPosition(float seconds);
    /// Where the mixer has got to in the clip; none while it is not sounding this source.
    std::optional<double> MixerPosition() const;

    /// The left channel's amplitudes in `bins` bands from 0 Hz to half the clip's rate, under a Blackman-Harris window.
    std::vector<float> Spectrum(int bins) const;

    /// For `Audio::EndFrame`.
    static void CueAll();

private:
    enum class State { Stopped, Playing, Paused };

    struct Playback {
        std::shared_ptr<AudioClip> Clip;
        double Position = 0;  // below 0 in a delay; past the clip's end once it has looped
        bool FromTheTop = true;
        std::shared_ptr<Voice> Sounding;

        void Silence();
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Cue(Playback& playback, bool audible, bool loop) const;
    double WithinClip(double position) const;

    State m_state = State::Stopped;
    Playback m_main;
    std::vector<Playback> m_oneShots;
};

}  // namespace Engine
