/*
 * Resolves sound names to clips and plays them, with effects spread over a ring of sources and
 * music kept on a source of its own. Names loaded at run time are cached under indexes that start
 * far above those of the cue list, so one lookup serves both. Previews run as a small state
 * machine: TryMusic sets prepare and starts a fade, the fade starts the song and sets playing, and
 * OnUpdate begins again once the end time is passed.
 */
#include "Framework/Core/SoundManager.h"

#include "Data/SongData.h"
#include "Data/SoundTagType.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Random.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Resources/SoundAssetManager.h"

#include <bit>

namespace ZorvikFramework {

namespace {

constexpr float kFinalVolume = 0.7f;
constexpr float kFadeStep = 0.05f;  // of the volume, each frame

}  // namespace

REGISTER_COMPONENT(SoundManager);

void SoundManager::SoundCue::Describe(Engine::Fields<SoundCue>& fields) {
    fields.Add("Name", &SoundCue::Name).Add("Sounds", &SoundCue::Sounds);
}

void SoundManager::Describe(Engine::Fields<SoundManager>& fields) {
    fields.Add("SoundList", &SoundManager::SoundList);
}

void SoundManager::OnCreate() {
    // Fetched before the effect sources are added, since GetOrAdd could otherwise return one of
    // them and music would share it.
    m_music = Self().GetOrAdd<Engine::AudioSource>();
    for (Ref<Engine::AudioSource>& source : m_effects)
        source = Self().Add<Engine::AudioSource>();
}

int SoundManager::GetSoundIndex(std::string_view name) {
    if (name.empty())
        return -1;
    if (const auto known = m_soundIndexes.find(name); known != m_soundIndexes.end())
        return known->second;
    std::shared_ptr<Engine::AudioClip> clip = SoundAssetManager::Instance().Load(std::string(name));
    if (!clip) {
        GameLog::Warn("Fail to found sound: <color=orange>[{}]</color>", name);
        return -1;
    }
    // Taken before the push, so it matches the clip's place in m_clips: the first loaded clip gets
    // 65536 and the second 65537.
    const int index = RUNTIME_BASE + static_cast<int>(m_clips.size());
    m_clips.push_back(std::move(clip));
    m_soundIndexes.emplace(name, index);
    return index;
}

std::shared_ptr<Engine::AudioClip> SoundManager::GetAudioClip(int soundIndex) const {
    // Indexes from the cue list come first, then those of loaded clips; whatever lies outside
    // both, such as the -1 of a failed load, gives null. So does a cue without sounds.
    if (soundIndex >= 0 && soundIndex < std::ssize(SoundList)) {
        const std::vector<std::string>& names = SoundList[soundIndex].Sounds;
        return names.empty() ? nullptr : SoundAssetManager::Instance().Load(Engine::Random::Pick(names));
    }
    const bool isKnown = soundIndex >= RUNTIME_BASE && soundIndex - RUNTIME_BASE < std::ssize(m_clips);
    return isKnown ? m_clips[soundIndex - RUNTIME_BASE] : nullptr;
}

std::shared_ptr<Engine::AudioClip> SoundManager::ClipNamed(std::string_view name) {
    return GetAudioClip(GetSoundIndex(name));
}

void SoundManager::PlaySound(std::string_view name) {
    // The first call uses source 1, then 2, then 0. A fourth effect takes over the source of the
    // first, even if that is still sounding.
    m_lastEffect = (m_lastEffect + 1) % m_effects.size();
    Engine::AudioSource& source = *m_effects[m_lastEffect];
    source.SetClip(ClipNamed(name));
    if (!source.Clip() && !name.empty())
        return Engine::Log::Fault("There is no sound effect '{}'", name);
    // Set on each play, because the source may still have the volume of an earlier effect.
    source.Volume = name == SoundTagType::Final ? kFinalVolume : 1;
    source.Play();
}

void SoundManager::StopSound(std::string_view name) {
    for (const Ref<Engine::AudioSource>& source : m_effects) {
        if (source->Clip() && source->Clip()->Name == name)
            return source->Stop();
    }
}

Engine::AudioSource& SoundManager::MusicSource() const {
    return *m_music;
}

void SoundManager::PlayMusic(std::string_view name, float time, bool isLoop) {
    m_tryState = TryState::close;
    StartMusic(ClipNamed(name), time, isLoop);
}

void SoundManager::PlayMusicDIY(bool loop, float startTime) {
    m_tryState = TryState::close;
    StartMusic(SoundAssetManager::Instance().LoadDIY(), startTime, loop);
}

void SoundManager::StartMusic(std::shared_ptr<Engine::AudioClip> clip, float time, bool loop) {
    // Volume is left as it is, which lets FadeToSong start a song silent and raise it afterwards.
    m_music->SetClip(std::move(clip));
    m_music->Loop = loop;
    m_music->Play(time);
}

void SoundManager::PauseMusic() {
    m_music->Pause();
}

void SoundManager::UnPauseMusic() {
    m_music->UnPause();
}

void SoundManager::StopMusic() {
    m_music->Stop();
}

bool SoundManager::GetIsPlaying() const {
    return m_music->IsPlaying();
}

std::vector<float> SoundManager::GetSpectrumData(int sampleSize) const {
    // The sign is tested before the cast, as the lowest negative int would turn into an unsigned
    // value with a single bit set.
    const bool isPowerOfTwo = sampleSize > 0 && std::has_single_bit(static_cast<unsigned>(sampleSize));
    return isPowerOfTwo && GetIsPlaying() ? m_music->Spectrum(sampleSize) : std::vector<float>();
}

void SoundManager::TryMusic(SongData& song, float time, float endTime, bool isLoop) {
    // In this state OnUpdate does not compare the position, so the old song, still playing during
    // the fade-out, cannot trigger another restart.
    m_tryState = TryState::prepare;
    m_tryStartTime = time;
    m_tryEndTime = endTime;
    trySongData = &song;
    // Two fades at once would pull the volume both ways. The new one carries on from whatever
    // volume the old one had reached.
    m_fade.Stop();
    m_fade = StartRoutine(FadeToSong(song.File, time, isLoop));
}

void SoundManager::TryMusic(bool isLoop) {
    if (trySongData)
        TryMusic(*trySongData, trySongData->TryStart, trySongData->TryEnd, isLoop);
}

void SoundManager::StopTryMusic() {
    m_tryState = TryState::close;
    trySongData = nullptr;
    m_fade.Stop();
    m_music->Volume = 1;  // or a fade that was cut short would leave every later song quiet
    StopMusic();
}

// The name is taken by value because the routine outlives the call that started it. At 0.05 a
// frame, a full fade takes about 20 frames each way, so its length in seconds depends on the frame
// rate. The clamps make both loops end exactly at 0 and 1.
Engine::Routine SoundManager::FadeToSong(std::string name, float time, bool loop) {
    while (m_music->Volume > 0) {
        m_music->Volume = std::max(m_music->Volume - kFadeStep, 0.0f);
        co_await Engine::NextFrame();
    }
    StartMusic(ClipNamed(name), time, loop);
    // Set after the new song has started, so that OnUpdate measures its position and not that of
    // the old one.
    m_tryState = TryState::playing;
    while (m_music->Volume < 1) {
        m_music->Volume = std::min(m_music->Volume + kFadeStep, 1.0f);
        co_await Engine::NextFrame();
    }
}

void SoundManager::OnUpdate() {
    // With a preview from 30 to 45, a position of 45.1 starts a fade-out, and the song then begins
    // again at 30. Clearing trySongData ends the repetition.
    if (m_tryState == TryState::playing && trySongData && m_music->Position() > m_tryEndTime)
        TryMusic(*trySongData, m_tryStartTime, m_tryEndTime, false);
}

}  // namespace ZorvikFramework
