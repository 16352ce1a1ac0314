/*
 * Keeps a clock of its own beside the music and changes the colour as note times pass. ParseNotes
 * loads the times, Seek sets the clock and finds the next note, and the physics steps go on from
 * there while CanUpdate is set. New times need a Seek after them, because the index still belongs
 * to the old list.
 */
#include "Screens/Menu/Songs/SongListTabImageBg.h"

#include "Data/SongData.h"
#include "Engine/Core/Random.h"
#include "Engine/Ui/UiTweens.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/TableParser.h"
#include "Run/GameManager.h"
#include "Track/RingData.h"

REGISTER_COMPONENT(SongListTabImageBg);

void SongListTabImageBg::Describe(Engine::Fields<SongListTabImageBg>& fields) {
    fields.Add("ChangeColors", &SongListTabImageBg::m_changeColors);
}

void SongListTabImageBg::ParseNotes() {
    GameManager& game = GameManager::Instance();
    if (game.SongNoteAsset.empty())
        return GameLog::Error("GameManager.Instance.SongNoteAsset == null, NoteName:{}", game.CurrentSongData()->Note);

    const std::vector<RingData> rows = TableParser::ParseValue<RingData>(game.SongNoteAsset);
    m_startTimeList.clear();
    // Turns milliseconds into seconds: 1500 becomes 1.5.
    for (const RingData& row : rows)
        m_startTimeList.push_back(RingDataManager::GetStartTime(row) * 0.001f);
}

void SongListTabImageBg::Seek(float seconds) {
    m_timing = seconds;
    // A note exactly at the given time is still to come. With times 1, 2 and 3, seeking 2 gives
    // index 1.
    const auto next = std::ranges::find_if(m_startTimeList, [seconds](float time) { return time >= seconds; });
    m_index = next - m_startTimeList.begin();
}

void SongListTabImageBg::SetImageEnable(bool enable) {
    Self().Require<Engine::Image>().SetEnabled(enable);
}

void SongListTabImageBg::MoveTo(Object& parent) {
    Self().SetParent(parent);
    Self().Require<Engine::RectTransform>().Stretch();
}

void SongListTabImageBg::OnPhysicsStep() {
    if (!CanUpdate || m_startTimeList.empty())
        return;
    m_timing += Engine::Time::kPhysicsStep;
    // Takes one note a step, so notes at the same time follow in successive steps.
    if (m_index < m_startTimeList.size() && m_timing >= m_startTimeList[m_index]) {
        ChangeColor();
        ++m_index;
    }
    if (m_index >= m_startTimeList.size())
        Seek(0);
}

void SongListTabImageBg::ChangeColor() {
    constexpr float kFadeSeconds = 0.3f;
    const int count = std::ssize(m_changeColors);
    // An offset from 1 to count - 1 cannot give the same colour again: with 4 colours, last index
    // 3 and offset 2, the next is 1.
    m_lastColorIndex = (m_lastColorIndex + Engine::Random::Range(1, count)) % count;

    Engine::Graphic& image = Self().Require<Engine::Image>();
    image.SetColor(m_changeColors[m_lastColorIndex].WithAlpha(0));
    // Ends the old fade first, or two would drive the same alpha.
    m_fadeIn.Kill();
    m_fadeIn = Engine::UiTweens::Fade(image, 1, kFadeSeconds);
}
