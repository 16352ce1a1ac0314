#include "Track/Items/SwingLiuXing.h"

#include "Run/GameManager.h"
#include "Run/PlayerController.h"

REGISTER_COMPONENT(SwingLiuXing);

void SwingLiuXing::OnCreate() {
    GameManager::Instance().Action_PlaySwingLiuXing.Add(this, [this] { PlaySwingLiuXing(); });
}

void SwingLiuXing::OnEnable() {
    // A swing may be placed while an earlier one is being ridden, and then hears the end of that ride first.
    m_isPlay = PlayerController::Instance && PlayerController::Instance->PlayerState() == EPlayerState::Swing;
}

void SwingLiuXing::PlaySwingLiuXing() {
    m_isPlay = !m_isPlay;
    if (m_isPlay && IsLive())
        ps->Play();
    else
        ps->Stop();
}
