/*
 * Builds a column of pooled boards, one a frame, each showing its score and filed under that score
 * in m_boards. It also resets the looping clips on creation and plays them in sequence on request.
 */
#include "Run/Finish/ScoreBoard.h"

#include "Data/ConstData.h"
#include "Framework/Core/ObjectPoolExtensions.h"
#include "Run/Effects/LoopClip.h"
#include "Run/Finish/Board.h"
#include "Track/SpawnItem.h"

REGISTER_COMPONENT(ScoreBoard);

namespace {

constexpr int kSpareBoards = 15;
constexpr float kBoardHeight = 1.35f;
constexpr int kLevelsOfFirstClip = 26;

}  // namespace

void ScoreBoard::Describe(Engine::Fields<ScoreBoard>& fields) {
    fields.Add("BaseEntity", &ScoreBoard::BaseEntity).Add("LoopClips", &ScoreBoard::LoopClips);
}

void ScoreBoard::OnCreate() {
    LoopClioReset();
    Instance = this;
}

int ScoreBoard::CalcNeedBoardNumber(int score) {
    // The division drops a part step: if a single hair were worth 10, a score of 95 would need 9 +
    // 15 = 24 boards.
    return score / ConstData::SingleHairScore + kSpareBoards;
}

Engine::Routine ScoreBoard::SpawnBoard() {
    // The bound is worked out again for each board, so a change of TotalHairScore during the
    // routine changes the tower's height.
    for (int i = 0; i < CalcNeedBoardNumber(SpawnItem::Instance->TotalHairScore * 2); ++i) {
        const int score = ConstData::ScoreBoardBaseScore + i * ConstData::SingleHairScore;
        // The modulo needs at least one template. Board 2 is placed at y -2.7.
        const Ref<Object> board =
            ObjectPoolExtensions::Spawn(*BaseEntity[i % BaseEntity.size()], Self(), {0, -kBoardHeight * i, 0});
        board->Require<Board>().SetScore(score);
        m_boards[score] = board;
        co_await Engine::NextFrame();
    }
}

void ScoreBoard::LoopClioReset() {
    for (const Ref<LoopClip>& clip : LoopClips)
        clip->materialReset();
}

void ScoreBoard::GoLoopClip(int level) {
    // The second clip waits for the first one's callback: level 26 ends with the first clip, level
    // 27 goes on to the second.
    LoopClips.at(0)->GOLoop({this, [this, level] {
                                 if (level > kLevelsOfFirstClip)
                                     LoopClips.at(1)->GOLoop();
                             }});
}
