#pragma once

#include "Engine/Animation/Tween.h"
#include "Framework/Framework.h"

/// The light behind the song list's tabs, which takes a new colour on every note of a preview.
class SongListTabImageBg : public Engine::Component {
public:
    bool CanUpdate = false;

    static void Describe(Engine::Fields<SongListTabImageBg>& fields);

    /// Takes the note times of the current song; without its notes, those of the last one stay.
    void ParseNotes();
    /// Sets the clock to a place in the music.
    void Seek(float seconds);
    void SetImageEnable(bool enable);
    /// Fills another parent.
    void MoveTo(Object& parent);

private:
    void OnPhysicsStep() override;
    void ChangeColor();

    std::vector<Color> m_changeColors;   // at least two
    std::vector<float> m_startTimeList;  // seconds
    float m_timing = 0;
    std::size_t m_index = 0;  // the next note
    int m_lastColorIndex = 0;
    Engine::Tween m_fadeIn;
};
