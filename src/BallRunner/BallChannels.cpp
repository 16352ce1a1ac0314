/*
 * Compares DataManager's channel name afresh on every call; as one name can match only one test's
 * strings, the four experiments cannot overlap.
 */
#include "BallRunner/BallChannels.h"

#include "Data/DataManager.h"

namespace BallChannels {

bool IsLogChannel() {
    return DataManager::OtherChannel() == "118_xinwanfa";
}

// After one finished run IsLogChannel is already true but this is not.
bool HasLog() {
    return IsLogChannel() && DataManager::OpenSettlementWndTimes >= 2;
}

bool HasNewScene() {
    return DataManager::OtherChannel() == "122_xinchangjing";
}

bool HasLooseCamera() {
    const std::string channel = DataManager::OtherChannel();
    return channel == "113_guding" || channel == "115_guding";
}

bool HasLongTutorial() {
    return DataManager::OtherChannel() == "124_xinwanfa";
}

}  // namespace BallChannels
