/*
 * Plays the ending in which the hair comes down. ShowEndTrailUnfold colours the strands and
 * activates the object, then StretchHair tweens the nodes, places the camera manager's best-score
 * marker, shows the banner and starts ShowOutcome. That routine waits for the tweens, lets the
 * camera travel to the marker if the best score was missed, stops the music and opens the results
 * window.
 */
#include "Run/Finish/EndTrailHair.h"

#include "Data/ConstData.h"
#include "Data/SongData.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Animation/VirtualCamera.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Drawable.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/SoundManager.h"
#include "Run/CMCameraManager.h"
#include "Run/Finish/ScoreBoard.h"
#include "Run/GameManager.h"
#include "Run/Looks/HairManager.h"
#include "Screens/Run/SettlementWnd.h"
#include "Services/Ads/AdsManager.h"

REGISTER_COMPONENT(EndTrailHair);

using Engine::Seconds;
using Engine::Tween;

namespace {

int BestScore() {
    return GameManager::Instance().CurrentSongData()->BestScore();
}

}  // namespace

void EndTrailHair::Describe(Engine::Fields<EndTrailHair>& fields) {
    fields.Add("AllHair101Node", &EndTrailHair::AllHair101Node)
        .Add("AllHairNeedChangeColorNode", &EndTrailHair::AllHairNeedChangeColorNode)
        .Add("BestBottomHairNode", &EndTrailHair::BestBottomHairNode);
}

void EndTrailHair::OnFirstFrame() {
    CMCameraManager::Instance->SetFollowHairCameraFollowTarget(BestBottomHairNode);
}

void EndTrailHair::OnUpdate() {
    if (Engine::Input::DeveloperKeyPressed(Engine::Key::A)) {
        for (const Ref<Object>& node : AllHair101Node)
            Tween::MoveY(node, 0, 1);
    } else if (Engine::Input::DeveloperKeyPressed(Engine::Key::B)) {
        // This repeats the whole ending, including the routine that opens the results window.
        StretchHair(GameManager::Instance().Score());
    }
}

// Measures how much farther the bottom node is from y = 0 than the first node, so the result is
// negative when the bottom one is nearer. Without nodes to measure it returns the last length, at
// first 0.
float EndTrailHair::GetHairLength() {
    if (!AllHair101Node.empty() && BestBottomHairNode)
        m_hairLength = std::abs(BestBottomHairNode->Position().y) - std::abs(AllHair101Node.front()->Position().y);
    return m_hairLength;
}

void EndTrailHair::ShowEndTrailUnfold() {
    const HairManager& hair = *HairManager::Instance;
    for (const Ref<Engine::Drawable>& strand : AllHairNeedChangeColorNode)
        strand->SetMaterial(hair.GetMaterialByColorId(hair.CurrentHairColorId()));
    Self().SetActive(true);
}

void EndTrailHair::StretchHair(int count) {
    const float goal = ScoreBoard::GetScorePositionY(count);
    const float length = GetHairLength();
    // GetScorePositionY gives 0 for every score, so goal is 0. With the first node at y 5 and the
    // bottom one at 2, length is -3 and stretch is -3 - 2 = -5, which takes the first node to 0.
    // When length is not negative, nothing moves.
    const float stretch = length < std::abs(goal) ? length - std::abs(goal - BestBottomHairNode->Position().y) : 0;
    for (const Ref<Object>& node : AllHair101Node)
        Tween::MoveY(node, node->Position().y + stretch, 3);

    const int score = GameManager::Instance().Score();
    const Vec3 best = ScoreBoard::GetScorePosition(BestScore());
    CMCameraManager::Instance->BestScorePos->SetPosition({best.x, stretch, best.z});
    if (score >= ConstData::ScoreBoardBaseScore)
        ScoreBoard::SetBestScoreBoardPos(std::max(score, BestScore()));

    AdsManager::instance->ShowBanner();
    StartRoutine(ShowOutcome());
}

// The results window opens after 3.5 + 1 + 0.5 = 5 seconds when the best score is matched or
// beaten, and after 3.5 + 0.3 + 4.7 + 0.5 = 9 seconds when it is missed.
Engine::Routine EndTrailHair::ShowOutcome() {
    // Outlasts the 3-second tweens of StretchHair, so the nodes are at rest when their position is
    // read.
    co_await Seconds(3.5f);
    GameLog::Error("BestBottomHairNode:{}", BestBottomHairNode->Position().y);
    CMCameraManager& cameras = *CMCameraManager::Instance;
    cameras.PlayCaiDai();

    if (GameManager::Instance().Score() < BestScore()) {
        co_await Seconds(0.3f);
        cameras.PlayDownCaiDai();
        // Follow has to be read before the camera is given its new target; afterwards the marker
        // would be measured from itself.
        cameras.BestScorePos->SetPosition(cameras.GetCamera(ECameraType::FollowHair).Follow->Position() -
                                          Vec3(0, 3, 0));
        cameras.SetFollowHairCameraFollowTarget(cameras.BestScorePos);
        Tween::MoveY(cameras.BestScorePos, ScoreBoard::GetScorePositionY(BestScore()), 2);
        // Covers the marker's 2-second tween and holds the view for another 2.7 seconds.
        co_await Seconds(4.7f);
    } else {
        co_await Seconds(1);
    }

    SoundManager::Instance().StopMusic();
    co_await Seconds(0.5f);
    GlobalFunc::OpenWnd<SettlementWnd>();
}
