/*
 * Slides two halves from wherever they were placed to fixed spots 0.425 either side of their
 * parent's origin. Nothing moves until StartSplit has been called and the ball is advancing.
 */
#include "BallRunner/Obstacles/Depart.h"

#include "BallRunner/PlayerMgr.h"

REGISTER_COMPONENT(Depart);

namespace {

const Vec3 kPartedRight{0.425f, 0, 0};
constexpr float kSpeed = 4;  // whole partings a second

}  // namespace

void Depart::Describe(Engine::Fields<Depart>& fields) {
    fields.Add("LeftTs", &Depart::LeftTs).Add("RightTs", &Depart::RightTs);
}

void Depart::OnFirstFrame() {
    m_oriLeftBoxPos = LeftTs->LocalPosition();
    m_oriRightBoxPos = RightTs->LocalPosition();
}

void Depart::OnPhysicsStep() {
    const Ref<Player>& ball = PlayerMgr::Instance().CurrentPlayer;
    if (!m_canSplit || m_percent >= 1 || !ball || !ball->IsAdvancing())
        return;
    // A full parting takes a quarter of a second. A pause freezes m_percent, so the halves go on
    // from where they stood.
    m_percent += Engine::Time::Delta() * kSpeed;
    LeftTs->SetLocalPosition(Engine::Lerp(m_oriLeftBoxPos, -kPartedRight, m_percent));
    RightTs->SetLocalPosition(Engine::Lerp(m_oriRightBoxPos, kPartedRight, m_percent));
}
