#pragma once

#include "Framework/Framework.h"

#include <map>
#include <vector>

class LoopClip;

/// A tower of numbered boards, hanging down from its object, that the hair can be measured against.
class ScoreBoard : public Engine::Component {
public:
    static inline Ref<ScoreBoard> Instance;

    std::vector<Engine::Template> BaseEntity;  // the boards take turns
    std::vector<Ref<LoopClip>> LoopClips;

    static void Describe(Engine::Fields<ScoreBoard>& fields);

    static int CalcNeedBoardNumber(int score);
    /// Every score is measured at the origin, and no board is marked as the best.
    static Vec3 GetScorePosition(int /*score*/) { return {}; }
    static float GetScorePositionY(int score) { return GetScorePosition(score).y; }
    static void SetBestScoreBoardPos(int /*score*/) {}
    /// One board a frame, for twice what the song's hair is worth.
    Engine::Routine SpawnBoard();
    /// By the score on them.
    const std::map<int, Ref<Object>>& Boards() const { return m_boards; }

    void LoopClioReset();
    void GoLoopClip(int level);

private:
    void OnCreate() override;

    std::map<int, Ref<Object>> m_boards;
};
