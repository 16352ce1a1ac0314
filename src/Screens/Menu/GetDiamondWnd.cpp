/*
 * Pays 1000 diamonds for an ad and then runs the caller's follow-up. The payment belongs to the
 * app, so it does not depend on this window.
 */
#include "Screens/Menu/GetDiamondWnd.h"

#include "Data/DataManager.h"
#include "Screens/ScreenActions.h"

namespace {

constexpr int kDiamondsForAnAd = 1000;

}  // namespace

void GetDiamondWnd::OfferDiamonds(Callback<> onPaid) {
    const auto pay = [onPaid] {
        DataManager::DiamondCount += kDiamondsForAnAd;
        onPaid();
    };
    ScreenActions::OfferAd(AdsType::getDiamond, {Owner::App(), pay}, "GetRewardWnd");
}

void GetDiamondWnd::OnOpen() {
    OnClick("GetDiamondPanel/CloseBtn", [this] { Close(); });
    OnClick("GetDiamondPanel/AdBtn", [this] { GetDiamondReward(); });
}

void GetDiamondWnd::GetDiamondReward() {
    const auto finish = [this] {
        // Must run before Close(), because OnClose clears the callback.
        AdsCallBack();
        Close();
    };
    OfferDiamonds({this, finish});
}
