/*
 * Measures a delay by eye and ear. `OnUpdate` runs a clock beside the repeating clip, moves a line
 * with it and marks the player's taps; the step buttons shift the beat's mark through `SetDelay`.
 * The delay is kept in whole hundredths of a second, and `Close` stores it in milliseconds.
 */
#include "Screens/Menu/Settings/NewMusicAdjustmentPanel.h"

#include "Data/DataManager.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Ui/EventSystem.h"
#include "Engine/Ui/RectTransform.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/SoundManager.h"

REGISTER_COMPONENT(NewMusicAdjustmentPanel);

namespace {

constexpr float kSilence = 1;       // seconds before each playing
constexpr int kLargestDelay = 999;  // hundredths, either way

/// Towards zero; the nudge keeps a whole number of hundredths from slipping below itself.
int ToHundredths(float seconds) {
    // 0.29f lies just under 0.29 and could be cut to 28; with the nudge it gives 29.1 and so 29.
    // The sign of the nudge follows that of the value, so -0.29 gives -29.
    return static_cast<int>((seconds + (seconds > 0 ? 0.001 : -0.001)) * 100);
}

}  // namespace

void NewMusicAdjustmentPanel::Describe(Engine::Fields<NewMusicAdjustmentPanel>& fields) {
    using Panel = NewMusicAdjustmentPanel;
    fields.Add("Clip", &Panel::m_clip)
        .Add("DefaultTime", &Panel::m_defaultTime)
        .Add("StepButtons", &Panel::m_stepButtons)
        .Add("Steps", &Panel::m_steps)
        .Add("Viewport", &Panel::m_viewport)
        .Add("Content", &Panel::m_content)
        .Add("Line", &Panel::m_line)
        .Add("PreLine", &Panel::m_preLine);
}

void NewMusicAdjustmentPanel::OnCreate() {
    const std::shared_ptr<Engine::AudioClip> clip = Engine::AudioClip::Load(m_clip);
    if (!clip)
        throw Engine::Failure("There is no calibration clip {}", m_clip);
    m_clipLen = clip->Length();
    m_audioSource = Self().Add<Engine::AudioSource>();
    m_audioSource->SetClip(clip);
    GameLog::Warn("clipLen:{}", m_clipLen);
    SoundManager::Instance().StopMusic();

    // A stored 250 ms becomes 0.25 s. This must follow the reading of the clip's length, by which
    // `PlaceAt` divides.
    SetDelay(DataManager::MusicDelayTime / 1000.0f);
    // `at` throws if there are fewer steps than buttons.
    for (std::size_t index = 0; index < m_stepButtons.size(); ++index)
        OnClick(m_stepButtons[index], [this, step = m_steps.at(index)] { AddDelay(step); });
    OnClick("CloseBtn", [this] { Close(); });
}

void NewMusicAdjustmentPanel::OnUpdate() {
    m_timeCount += Engine::Time::Delta();
    if (!m_playing || m_timeCount > m_clipLen)
        StartMusic();
    PlaceAt(*m_line, m_timeCount);
    // A press that selects a control, such as a step button, is not taken as a tap on the beat.
    if (Engine::Input::PointerPressed() && !Engine::EventSystem::Instance().Selected())
        UpdateClickLine(m_timeCount);
}

void NewMusicAdjustmentPanel::AddDelay(float value) {
    SetDelay(m_delay / 100.0f + value);
}

// Limits the delay to 9.99 s either way. With the beat at 2 s, a delay of 0.25 s shows "+0.25s"
// and puts the mark at 1.75 s.
void NewMusicAdjustmentPanel::SetDelay(float seconds) {
    m_delay = std::clamp(ToHundredths(seconds), -kLargestDelay, kLargestDelay);
    SetText("DelayText", fmt::format("{:+.2f}s", m_delay / 100.0));
    PlaceAt(*m_content, m_defaultTime - m_delay / 100.0f);
}

void NewMusicAdjustmentPanel::StartMusic() {
    m_audioSource->Stop();
    m_audioSource->PlayDelayed(kSilence);
    // The clock starts at -1 to match the delayed playing, so it reaches 0 as the clip begins.
    m_timeCount = -kSilence;
    m_playing = true;
}

void NewMusicAdjustmentPanel::UpdateClickLine(float nowClipTime) {
    SetVisible(m_preLine, true);
    // Rounds the distance from the beat, not the time itself, so some delay can meet the mark
    // exactly. With the beat at 2 s, a tap at 1.876 s is drawn at 1.88 s, where a delay of 0.12 s
    // puts the beat.
    PlaceAt(*m_preLine, m_defaultTime - ToHundredths(m_defaultTime - nowClipTime) / 100.0f);
}

void NewMusicAdjustmentPanel::PlaceAt(Engine::RectTransform& mark, float clipTime) const {
    // Time runs downwards: halfway through the clip in a viewport 600 high gives -300.
    mark.SetAnchoredY(-clipTime / m_clipLen * m_viewport->Height());
}

void NewMusicAdjustmentPanel::Show() {
    m_playing = false;
    Self().SetActive(true);
    m_audioSource->Stop();
    PlaceAt(*m_line, 0);
}

void NewMusicAdjustmentPanel::Close() {
    DataManager::MusicDelayTime = m_delay * 10;
    Self().SetActive(false);
    closeEvent();
}
