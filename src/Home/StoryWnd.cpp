/*
 * Plays one story chapter as lines that type themselves out. Opening the window clears other
 * screens away, loads the chapter's lines and starts the first; each tap then goes through
 * PlayStoryText until no line is left. m_linesFinished is both the count of finished lines and the
 * index of the current one, so it may move only once per line.
 */
#include "Home/StoryWnd.h"

#include "Data/ConstData.h"
#include "Data/DataManager.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Text/Unicode.h"
#include "Engine/Ui/UiTweens.h"
#include "Framework/Core/LanguagesManager.h"
#include "Framework/Core/SpriteManager.h"
#include "Framework/Windows/UIRoot.h"
#include "Run/GameManager.h"
#include "Run/Looks/PlayerChangeSkin.h"
#include "Screens/Menu/NewStoreWnd.h"
#include "Screens/Run/StartUpWnd.h"
#include "Services/Ads/AdsManager.h"

namespace {

constexpr int kHomecomingChapter = 3;

}  // namespace

void StoryWnd::OnOpen() {
    // Kept in a local because the stored index moves on below. The next opening therefore tells
    // the next chapter, even if this one is skipped.
    const int chapter = DataManager::CurrentStoryIndex;
    Control<Engine::Image>("HomeBg")->SetSprite(SpriteManager::Instance().HomeBg(chapter));
    Control<PlayerChangeSkin>("CharacterChanger_01")->Init();
    ClearTheStage();
    LabelChoices(chapter);
    StoryChapter(chapter);
    DataManager::CurrentStoryIndex = chapter + 1;
}

void StoryWnd::Close() {
    UIRoot::Instance().ShowResourceBar(true);
    Window::Close();
}

void StoryWnd::ClearTheStage() {
    StartUpWnd::CloseIfOpen();
    NewStoreWnd::CloseIfOpen();
    UIRoot::Instance().ShowResourceBar(false);
    AdsManager::instance->HideBanner();
}

void StoryWnd::LabelChoices(int chapter) {
    const LanguagesManager& texts = LanguagesManager::Instance();
    SetText("FirstBtn/Text", texts.Name(chapter == 2 ? "story_button_1" : "story_button_3"));
    SetText("SecondBtn/Text", texts.Name(chapter == 2 ? "story_button_2" : "story_button_4"));
}

void StoryWnd::StoryChapter(int storyChapterIndex) {
    // TypeLine reads the first line at once, so the list must not be empty.
    m_lines = LanguagesManager::Instance().GetStory(storyChapterIndex);
    m_linesFinished = 0;
    TypeLine();

    for (const char* target : {"StoryText", "RoleImg", "AnyClickRaycast"})
        OnClick(target, [=, this] { PlayStoryText(storyChapterIndex); });
    for (const char* button : {"SkipBtn", "FirstBtn", "SecondBtn"})
        OnClick(button, [=, this] { EndChapter(storyChapterIndex); });
    // The choices are for a chapter without lines, and every chapter has at least one.
    SetVisible("FirstBtn", false);
    SetVisible("SecondBtn", false);
}

void StoryWnd::PlayStoryText(int storyChapterIndex) {
    // Checked first, because after the last line the index is past the end. With two lines, the
    // tap that finds the count at 2 ends the chapter.
    if (m_linesFinished >= m_lines.size()) {
        EndChapter(storyChapterIndex);
    } else if (m_isTyping) {
        // Without the kill, the tween would type over the full text and its completion would count
        // the line a second time.
        m_typing.Kill();
        SetText("StoryText", m_lines[m_linesFinished]);
        FinishLine();
    } else {
        SetVisible("NextTriangle", false);
        TypeLine();
    }
}

void StoryWnd::TypeLine() {
    const std::string& line = m_lines[m_linesFinished];
    // Counts decoded characters, not bytes, so accented or Asian text types at the same pace. At a
    // speed of 20, a line of 40 characters takes 2 seconds.
    const float seconds = static_cast<float>(Engine::Unicode::Decode(line).size()) / ConstData::StoryTextSpeed;
    m_isTyping = true;
    m_typing.Kill();
    SetText("StoryText", "");
    m_typing = Engine::UiTweens::Type(Control<Engine::Text>("StoryText"), line, seconds);
    m_typing.OnComplete(this, [this] { FinishLine(); });
}

void StoryWnd::FinishLine() {
    m_isTyping = false;
    ++m_linesFinished;
}

void StoryWnd::EndChapter(int chapter) {
    GameManager::Instance().SetHomeSchedule(chapter);
    if (chapter >= kHomecomingChapter) {
        // Chapters from the third on open the home before its scene is loaded.
        DataManager::CanUseHome = true;
        Engine::Scene::Load("Art_Scenes1");
    }
    Close();
}
