/*
 * Keeps the positions of a source's clip and one-shots in game time and passes them to the mixer.
 * The update moves the positions on, and `CueAll`, at the end of the frame, gives what is audible
 * a voice or cues the one it has. Letting a voice go is how a pause, a jump or frozen time takes
 * effect; the next audible cue makes a new one from the stored position.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/Fourier.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Roster.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

Roster<AudioSource>& Sources() {
    static Roster<AudioSource> sources;
    return sources;
}

}  // namespace

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("Volume", &AudioSource::Volume).Add("Pitch", &AudioSource::Pitch).Add("Loop", &AudioSource::Loop);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Comes before the assignment, which would drop the voice without releasing it in the mixer.
    m_main.Silence();
    m_main = {std::move(clip)};
    m_state = State::Stopped;
}

void AudioSource::Play(float seconds) {
    if (!Clip())
        return;
    // A negative start is a delay: `PlayDelayed(0.5)` sets -0.5, and the clip begins when frame
    // time has brought it to 0.
    SetPosition(seconds);
    m_state = State::Playing;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip) {
    if (clip)
        m_oneShots.push_back({std::move(clip)});
}

void AudioSource::Pause() {
    if (m_state == State::Playing)
        m_state = State::Paused;
}

void AudioSource::UnPause() {
    if (m_state == State::Paused)
        m_state = State::Playing;
}

void AudioSource::Stop() {
    // Setting the same clip again resets the position and state. The pointer is passed by value,
    // so the clip outlives the reset of `m_main`.
    SetClip(Clip());
    std::ranges::for_each(m_oneShots, &Playback::Silence);
    m_oneShots.clear();
}

float AudioSource::Position() const {
    return static_cast<float>(WithinClip(m_main.Position));
}

void AudioSource::SetPosition(float seconds) {
    // The old voice would sound on from its old place; without it, `Cue` starts a new one at the
    // new position.
    m_main.Silence();
    m_main.Position = seconds;
    m_main.FromTheTop = seconds == 0;
}

std::optional<double> AudioSource::MixerPosition() const {
    if (!m_main.Sounding)
        return std::nullopt;
    return WithinClip(Mixer::Main().PositionOf(*m_main.Sounding));
}

std::vector<float> AudioSource::Spectrum(int bins) const {
    // The transform gives half as many bands as it takes samples, so 512 bins need 1024.
    std::vector<Vec2> samples(bins * 2);
    if (const auto decoder = IsPlaying() ? Clip()->OpenDecoder() : nullptr) {
        // This decoder is opened for the one call, so seeking in it does not disturb what is
        // sounding.
        decoder->Seek(static_cast<std::int64_t>(Position() * Clip()->SampleRate()));
        decoder->Read(samples);
    }
    std::vector<float> left;
    std::ranges::transform(samples, std::back_inserter(left), [](Vec2 sample) { return sample.x; });
    return Fourier(left.size(), Fourier::kBlackmanHarris).Amplitudes(left);
}

void AudioSource::CueAll() {
    Sources().ForEach([](AudioSource& source) {
        source.Cue(source.m_main, source.IsPlaying(), source.Loop);
        // One-shots pass as audible even while the clip is paused or stopped, and they never loop.
        for (Playback& oneShot : source.m_oneShots)
            source.Cue(oneShot, true, false);
    });
}

void AudioSource::OnEnable() {
    Sources().Join(*this);
}

void AudioSource::OnDisable() {
    Sources().Leave(*this);
    // Once off the roster the source is no longer cued, so its voices have to be released here.
    Stop();
}

void AudioSource::OnUpdate() {
    // A clip that has run out is left to the mixer, which may be a little behind and ends it by itself.
    const auto runsOut = [this](Playback& playback) {
        playback.Position += Time::Delta() * Pitch;
        return playback.Position >= playback.Clip->Length();
    };
    // `runsOut` also moves the position, so it has to stand before the test of `Loop`; a looping
    // clip would stand still otherwise.
    if (IsPlaying() && runsOut(m_main) && !Loop) {
        m_main = {Clip()};
        m_state = State::Stopped;
    }
    std::erase_if(m_oneShots, runsOut);
}

void AudioSource::Cue(Playback& playback, bool audible, bool loop) const {
    if (!audible || Time::Frozen())
        return playback.Silence();
    const VoiceCue cue{playback.Position, Volume, Pitch, loop};
    if (!playback.Sounding) {
        // The position is a frame old already, and a sound must not lose its attack to that.
        const double start = std::exchange(playback.FromTheTop, false) ? 0 : playback.Position;
        // The flag is used up by the first voice, so one made after a pause starts at the stored
        // position.
        playback.Sounding = std::make_shared<Voice>(*playback.Clip, start, loop);
    }
    Mixer::Main().Cue(playback.Sounding, cue);
}

double AudioSource::WithinClip(double position) const {
    // A looped position of 7.5 s in a clip of 3 s is 1.5; a delay or a missing clip gives 0.
    return Clip() && position > 0 ? std::fmod(position, Clip()->Length()) : 0;
}

void AudioSource::Playback::Silence() {
    // Emptying the pointer makes a second call do nothing, while the exchanged one keeps the voice
    // alive until `Release` returns.
    if (Sounding)
        Mixer::Main().Release(*std::exchange(Sounding, nullptr));
}

}  // namespace Engine
