#pragma once

#include "Framework/Windows/UIWidget.h"

namespace Engine {
class AudioSource;
class RectTransform;
}  // namespace Engine

/// Repeats a short clip and draws its time down a strip. The player taps on the beat, then steps the delay until the
/// beat's mark lies on that of the tap.
class NewMusicAdjustmentPanel : public UIWidget {
public:
    Callback<> closeEvent;

    static void Describe(Engine::Fields<NewMusicAdjustmentPanel>& fields);

    /// In seconds.
    void AddDelay(float value);
    /// Starts the clip afresh on the next frame.
    void Show();
    /// Stores the delay.
    void Close();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SetDelay(float seconds);
    void StartMusic();
    void UpdateClickLine(float nowClipTime);
    void PlaceAt(Engine::RectTransform& mark, float clipTime) const;

    std::string m_clip;       // its package path
    float m_defaultTime = 0;  // of the beat in the clip, in seconds
    std::vector<Ref<Object>> m_stepButtons;
    std::vector<float> m_steps;  // seconds, one for each button
    Ref<Engine::RectTransform> m_viewport, m_content, m_line, m_preLine;

    Ref<Engine::AudioSource> m_audioSource;
    float m_clipLen = 0;
    float m_timeCount = 0;  // below 0 in the silence before the clip
    bool m_playing = false;
    int m_delay = 0;  // hundredths of a second
};
