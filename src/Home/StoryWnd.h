#pragma once

#include "Engine/Animation/Tween.h"
#include "Framework/Windows/Window.h"

/// Tells the chapter `DataManager::CurrentStoryIndex`, a typed line at a time. The last chapter leads into the home.
class StoryWnd : public Window<StoryWnd> {
public:
    void StoryChapter(int storyChapterIndex);
    /// One tap: completes the line that is being typed, or starts the next, or ends the chapter.
    void PlayStoryText(int storyChapterIndex);
    void Close() override;

private:
    void OnOpen() override;

    void ClearTheStage();
    void LabelChoices(int chapter);
    void TypeLine();
    void FinishLine();
    void EndChapter(int chapter);

    std::vector<std::string> m_lines;
    std::size_t m_linesFinished = 0;
    bool m_isTyping = false;
    Engine::Tween m_typing;
};
