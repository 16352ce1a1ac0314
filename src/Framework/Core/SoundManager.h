#pragma once

#include "Framework/Core/MonoSingleton.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SongData;

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace ZorvikFramework {

/// Plays all sound: songs and previews on one music source, and effects on three sources in turn.
class SoundManager : public MonoSingleton<SoundManager> {
public:
    /// Clips that stand in for one another, by their names.
    struct SoundCue {
        std::string Name;
        std::vector<std::string> Sounds;

        static void Describe(Engine::Fields<SoundCue>& fields);
    };

    /// The index of the first clip that was loaded by name; those of `SoundList` count from 0.
    static constexpr int RUNTIME_BASE = 65536;

    std::vector<SoundCue> SoundList;
    /// The song whose preview is wanted.
    SongData* trySongData = nullptr;

    static void Describe(Engine::Fields<SoundManager>& fields);

    void PlaySound(std::string_view name);
    /// Stops the first effect source that holds that clip.
    void StopSound(std::string_view name);

    Engine::AudioSource& MusicSource() const;
    void PlayMusic(std::string_view name, float time = 0, bool isLoop = false);
    /// Plays the imported song that the sound loader holds.
    void PlayMusicDIY(bool loop = false, float startTime = 0);
    void PauseMusic();
    void UnPauseMusic();
    void StopMusic();
    void StopSound() { StopMusic(); }
    bool GetIsPlaying() const;
    /// Empty unless the music plays and `sampleSize` is a power of two.
    std::vector<float> GetSpectrumData(int sampleSize) const;

    /// Loops a song between two times, fading out and in at each start.
    void TryMusic(SongData& song, float time, float endTime, bool isLoop);
    /// The same for `trySongData`, between its own preview times.
    void TryMusic(bool isLoop);
    void StopTryMusic();
    void SetTrySongData(SongData* song) { trySongData = song; }

    /// -1 for a clip that cannot be loaded, which is tried again next time.
    int GetSoundIndex(std::string_view name);
    /// Of a cue, one of its clips at random.
    std::shared_ptr<Engine::AudioClip> GetAudioClip(int soundIndex) const;

private:
    enum class TryState { close, prepare, playing };

    void OnCreate() override;
    void OnUpdate() override;
    std::shared_ptr<Engine::AudioClip> ClipNamed(std::string_view name);
    void StartMusic(std::shared_ptr<Engine::AudioClip> clip, float time, bool loop);
    Engine::Routine FadeToSong(std::string name, float time, bool loop);

    Ref<Engine::AudioSource> m_music;
    std::array<Ref<Engine::AudioSource>, 3> m_effects;
    std::size_t m_lastEffect = 0;

    std::vector<std::shared_ptr<Engine::AudioClip>> m_clips;
    std::map<std::string, int, std::less<>> m_soundIndexes;

    TryState m_tryState = TryState::close;
    float m_tryStartTime = 0;
    float m_tryEndTime = 0;
    Engine::RoutineHandle m_fade;
};

}  // namespace ZorvikFramework
