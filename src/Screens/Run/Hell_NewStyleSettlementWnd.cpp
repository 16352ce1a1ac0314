/*
 * Fills in the settlement screen's hooks with a random multiplier and a level gained before the
 * reveal.
 */
#include "Screens/Run/Hell_NewStyleSettlementWnd.h"

#include "Data/DataManager.h"
#include "Engine/Core/Random.h"

namespace {

// 4 and 6 stand twice, which doubles their weight against 8.
constexpr std::array kMagnifications{4, 4, 6, 6, 8};
constexpr int kShowingsForAGateLook = 3;

}  // namespace

int Hell_NewStyleSettlementWnd::TakeMagnification() {
    return Engine::Random::Pick(kMagnifications);
}

void Hell_NewStyleSettlementWnd::BeforeReveal() {
    ++DataManager::PlayerLevel;
    QueueDoorReward(kShowingsForAGateLook);
}
