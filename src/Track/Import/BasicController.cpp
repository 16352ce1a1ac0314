#include "Track/Import/BasicController.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/Onsets.h"
#include "Engine/Core/Jobs.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/UILocalization.h"
#include "Framework/Resources/NoteAssetManager.h"
#include "Framework/Windows/HintBoxWnd.h"
#include "Screens/Run/LoadingWnd.h"
#include "Track/Import/DIYNotesWriter.h"
#include "Track/Import/RingRowComposer.h"

namespace {

constexpr float kShortestClip = 30;  // seconds

OnsetFrames InFrames(const std::vector<double>& onsets, const Engine::AudioClip& clip) {
    OnsetFrames frames{std::vector<bool>(clip.Samples() / BasicController::frameSpacing),
                       static_cast<double>(BasicController::frameSpacing) / clip.SampleRate(), clip.Length()};
    for (const double seconds : onsets) {
        if (const std::size_t frame = std::lround(seconds / frames.FrameLength); frame < frames.HasOnset.size())
            frames.HasOnset[frame] = true;
    }
    return frames;
}

}  // namespace

void BasicController::SetAudioClip(std::shared_ptr<Engine::AudioClip> clip, Callback<bool> onDone) {
    StopRoutines();
    Finish(false);
    m_audioClip = clip;
    m_onDone = std::move(onDone);
    Engine::Jobs::Run(
        this, [clip] { return Engine::DetectOnsets(*clip); },
        [this, clip](const std::vector<double>& onsets) {
            if (clip == m_audioClip)
                OnReadyToPlay(onsets);
        });
}

void BasicController::OnReadyToPlay(const std::vector<double>& onsets) {
    StartRoutine(CreatePoint(m_audioClip, onsets));
}

Engine::Routine BasicController::CreatePoint(std::shared_ptr<Engine::AudioClip> clip, std::vector<double> onsets) {
    GameLog::Debug("CLIP Length:     {}", clip->Length());
    GameLog::Debug("{}      duan     {}", clip->Samples(), frameSpacing);
    if (clip->Length() < kShortestClip)
        co_return GiveUp("over_30_seconds");

    txtpath = NoteAssetManager::DIYNotePath();
    const std::vector<RingData> rows = RingRowComposer::Compose(InFrames(onsets, *clip));
    if (rows.empty())
        co_return GiveUp("no_music_in_file");

    co_await Engine::NextFrame();
    if (!DIYNotesWriter::write(clip->Name + ".txt", rows, txtpath))
        co_return GiveUp("storage_not_enough");
    Finish(true);
}

void BasicController::GiveUp(std::string_view textKey) {
    HintBoxWnd::Show(UILocalization::Name(textKey));
    LoadingWnd::CloseIfOpen();
    Finish(false);
}

void BasicController::Finish(bool written) {
    std::exchange(m_onDone, nullptr)(written);
}
