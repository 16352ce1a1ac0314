/*
 * Copies the ball's height, depth and rotation to the marker but puts LocalPosX, which CameraMgr
 * shifts, in place of the ball's x. The log is told after the marker has moved.
 */
#include "BallRunner/GudingTmp.h"

#include "BallRunner/PlayerMgr.h"
#include "BallRunner/Wood.h"
#include "Screens/Run/LoadingWnd.h"
#include "Screens/Run/PrepareWnd.h"

REGISTER_COMPONENT(GudingTmp);

void GudingTmp::OnPhysicsStep() {
    const Ref<Player> ball = PlayerMgr::Instance().CurrentPlayer;
    // Behind the start windows the ball neither flies nor falls, yet the marker must still find
    // its place.
    const bool isWaiting = PrepareWnd::Exist() || (LoadingWnd::Exist() && LoadingWnd::Instance()->Visible());
    if (ball && (ball->CanFlyUp() || ball->CanFall() || isWaiting))
        ChangePosition();
}

void GudingTmp::ChangePosition() {
    const PlayerMgr& players = PlayerMgr::Instance();
    if (!players.CurrentPlayer)
        return;
    Self().SetLocalPosition(PlaceBeside(*players.CurrentPlayer));
    Self().SetLocalRotation(players.CurrentPlayer->Self().LocalRotation());
    if (players.Wood)
        players.Wood->FollowGuideTmp();
}

Vec3 GudingTmp::PlaceBeside(const Player& ball) {
    // z is at most 1, so the lean is at most one degree: at 0.5, a LocalPosX of 2 lifts the marker
    // by about 0.017.
    const Vec3 position = ball.Self().LocalPosition();
    // The rotation's z stands in for the angle, so the marker takes only a hint of the lean.
    const float lean = glm::radians(ball.Self().LocalRotation().z);
    if (lean == 0) {
        m_lastY = position.y;
        return {LocalPosX, position.y, position.z};
    }
    if (ball.CanFlyUp() && ball.EnterEndRamp())
        return position;
    // A leaning ball that is not flying uses its last upright height, so the lean itself does not
    // move the marker up and down.
    const float y = ball.CanFlyUp() ? position.y : m_lastY;
    return {LocalPosX * std::cos(lean), y + ball.Radius + LocalPosX * std::sin(lean), position.z};
}
