/*
 * Turns an imported audio clip into a note file. SetAudioClip has the onsets detected in a job,
 * then a routine lays them on a grid of frames, composes rows from them and writes the file. The
 * routine reports its result through Finish; its failures go through GiveUp, which also tells the
 * player.
 */
#include "Track/Import/BasicController.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/Onsets.h"
#include "Engine/Core/Jobs.h"
#include "Engine/Core/Time.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/UILocalization.h"
#include "Framework/Resources/NoteAssetManager.h"
#include "Framework/Windows/HintBoxWnd.h"
#include "Screens/Run/LoadingWnd.h"
#include "Track/Import/DIYNotesWriter.h"
#include "Track/Import/RingRowComposer.h"

namespace {

constexpr float kShortestClip = 30;  // seconds

}  // namespace

OnsetFrames BasicController::InFrames(const std::vector<double>& onsets, const Engine::AudioClip& clip) {
    // At 44.1 kHz a frame is 1470 / 44100 = 1/30 s, so 60 s make 1800 frames.
    OnsetFrames frames{std::vector<bool>(clip.Samples() / BasicController::frameSpacing),
                       static_cast<double>(BasicController::frameSpacing) / clip.SampleRate(), clip.Length()};
    for (const double seconds : onsets) {
        // Rounds to the nearest frame: 0.99 s * 30 = 29.7 goes to frame 30. An onset rounded past
        // the end is left out.
        if (const std::size_t frame = std::lround(seconds / frames.FrameLength); frame < frames.HasOnset.size())
            frames.HasOnset[frame] = true;
    }
    return frames;
}

void BasicController::SetAudioClip(std::shared_ptr<Engine::AudioClip> clip, Callback<bool> onDone) {
    StopRoutines();
    // This must come before m_onDone is replaced, since it fails the earlier request.
    Finish(false);
    m_audioClip = clip;
    m_startTime = Engine::Time::Now();
    m_onDone = std::move(onDone);
    Engine::Jobs::Run(
        this, [clip] { return Engine::DetectOnsets(*clip); },
        [this, clip](const std::vector<double>& onsets) {
            // A result that arrives for a clip since replaced is dropped.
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
    GameLog::Info("NewSong Start {:.0f}ms", (Engine::Time::Now() - m_startTime) * 1000);

    const std::vector<RingData> rows = RingRowComposer::Compose(InFrames(onsets, *clip));
    if (rows.empty())
        co_return GiveUp("no_music_in_file");

    co_await Engine::NextFrame();
    const std::string fileName = clip->Name + ".txt";
    // True only when the folder was just made, so an old note file is looked for only otherwise.
    if (std::error_code ignored; std::filesystem::create_directories(txtpath, ignored))
        GameLog::Error("add to path :         {}", txtpath.string());
    else if (std::filesystem::exists(txtpath / fileName, ignored))
        GameLog::Debug("exist {}", fileName);  // it stays until the new one is whole
    if (!DIYNotesWriter::write(fileName, rows, txtpath))
        co_return GiveUp("storage_not_enough");
    Finish(true);
}

void BasicController::GiveUp(std::string_view textKey) {
    HintBoxWnd::Show(UILocalization::Name(textKey));
    LoadingWnd::CloseIfOpen();
    Finish(false);
}

void BasicController::Finish(bool written) {
    // The callback is taken out before it runs, so that a new one set during the call is not lost.
    std::exchange(m_onDone, nullptr)(written);
}
