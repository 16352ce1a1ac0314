/*
 * Looks up each ad id by its key in the deployment settings whenever it is asked for, so the ids
 * are kept out of the source. The functions hand on references and store nothing; a renamed key
 * must be changed in the settings too.
 */
#pragma once

#include "Engine/Host/Deployment.h"

/// The ad units and bidding slots of this installation. They are never logged.
namespace AdUnitIds {

inline const std::string& Reward_Android() {
    return Engine::Deployment::Text("RewardedUnit");
}
inline const std::string& Interstitial_android() {
    return Engine::Deployment::Text("InterstitialUnit");
}
inline const std::string& Interstitial_android2() {
    return Engine::Deployment::Text("SecondInterstitialUnit");
}
inline const std::string& OpenID() {
    return Engine::Deployment::Text("AppOpenUnit");
}
inline const std::string& BannerId() {
    return Engine::Deployment::Text("BannerUnit");
}
inline const std::string& BidBannerSlotId() {
    return Engine::Deployment::Text("BiddingBannerSlot");
}
inline const std::string& BidInterstitialVideoSlotId() {
    return Engine::Deployment::Text("BiddingVideoSlot");
}

}  // namespace AdUnitIds
