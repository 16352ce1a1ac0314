// The rules behind the store, the pop-ups and the home.

#include "Data/ConstData.h"
#include "Data/DataManager.h"
#include "Data/LookTables.h"
#include "Data/RewardDataManager.h"
#include "Data/SongDataManager.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Windows/WindowManager.h"
#include "Run/GameManager.h"
#include "Screens/Menu/ChristmasWnd.h"
#include "Screens/Menu/GetDiamondWnd.h"
#include "Screens/Menu/GetRewardWnd.h"
#include "Screens/Menu/RateUsWnd.h"

namespace {

using Engine::DateTime;

constexpr int kFirstLookRewardType = 2;  // the look kinds follow in the store's order
constexpr int kDiamondRewardType = 7;
constexpr int kDiamondsInPlaceOfALook = 500;
constexpr int kAllStars = 3;
constexpr int kDaysBetweenRatePrompts = 3;

constexpr const char* kChapterSeen = "ChapterIndex";
constexpr const char* kRoomUnlocked = "RoomIsAllLock_RoomId";
constexpr const char* kGuideSeen = "Guideroomid";

// The number is joined to the stem, so chapter 3 is kept under "ChapterIndex3". Changing a stem
// would lose the flags already saved under it. A flag that was never set reads 0.
Engine::Stored<int> HomeFlag(const char* stem, int number) {
    return Engine::Stored<int>{stem + std::to_string(number), 0};
}

/// Every month counts as 30 days, and years are not compared.
bool HasRatePromptRested(DateTime last, DateTime today) {
    // From 30 January to 2 February is 2 - 30 + 30 = 2 days, too few; on 3 February it is 3 and
    // the prompt may return.
    const int days = today.Day() - last.Day() + (last.Month() < today.Month() ? 30 : 0);
    return days >= kDaysBetweenRatePrompts;
}

}  // namespace

// Only checks the balance and takes no diamonds; having exactly the price is enough. When short,
// it returns false at once and brings up the diamond window, which is given afterAd as its
// callback, so the caller has to carry on from there.
bool GameManager::IsCanBuy(int needDiamondCount, Callback<> afterAd) {
    if (DataManager::DiamondCount >= needDiamondCount)
        return true;

    WindowManager::AddPopWnd(GetDiamondWnd::Instance(), PopListType::getDiamondWnd,
                             {this, [afterAd] { GetDiamondWnd::Instance()->AdsCallBack = afterAd; }});
    WindowManager::GetPopWnd(PopListType::getDiamondWnd);
    return false;
}

// The thousands of the id give the kind: 3004 / 1000 - 1 = 2. Ids below 1000 mean diamonds,
// including the 0 that GetLevelReward returns when no look is left. Ids from 6000 up count as
// skins.
EStoreType GameManager::GetStoreTypeById(int id) {
    if (id < 1000)
        return EStoreType::Diamond;
    return id < 6000 ? static_cast<EStoreType>(id / 1000 - 1) : EStoreType::Skin;
}

// Expects the digits without the leading #. Text that does not parse gives black.
Color GameManager::GetColorForHEX(std::string_view hex) {
    return Color::ParseHtml("#" + std::string(hex)).value_or(Engine::kBlack);
}

// Rewards come at level 2 and at levels one past a multiple of five, such as 6 and 11. Look 2003
// has kind 1, so its reward type is 2 + 1 = 3 and its amount 1. With no look left, the reward is
// 500 diamonds of type 7.
void GameManager::PlayerUpLevel(int level) {
    if (level != 2 && level % 5 != 1)
        return;

    RewardData reward;
    reward.reward_id = GetLevelReward();
    const EStoreType kind = GetStoreTypeById(reward.reward_id);
    const bool isLook = kind != EStoreType::Diamond;
    reward.reward_type = isLook ? kFirstLookRewardType + static_cast<int>(kind) : kDiamondRewardType;
    reward.amount = isLook ? 1 : kDiamondsInPlaceOfALook;
    reward.adv = 1;
    reward.popwndtype = 1;
    PopReward(reward);
}

// Skins go first, then hair, accessories and wings; a table is asked only when those before it had
// nothing to give. Skin colours are not among these rewards.
int GameManager::GetLevelReward() {
    const LookData* look = SkinDataManager::Instance().GetNoShowLevelRewardLockSkin();
    if (!look)
        look = HairDataManager::Instance().GetNoShowLevelRewardAndLockHair();
    if (!look)
        look = AccessoriesDataManager::Instance().GetNoShowLevelRewardLockAccessories();
    if (!look)
        look = WingsDataManager::Instance().GetNoShowLevelRewardLockWingDatas();
    return look ? look->Id : 0;
}

void GameManager::PopReward(const RewardData& reward) {
    // The reward is copied into the lambda because the pop-up may open after this method has
    // returned, when the caller's object can be gone.
    const auto handOver = [reward] {
        GetRewardWnd::Instance()->RewardData = reward;
        GetRewardWnd::Instance()->InitRewardPop();
    };
    // Claiming a gate's look can raise the level, whose reward then waits for a pop-up of its own.
    const bool mustWait = GetRewardWnd::Instance()->IsClaimed();
    // A reward that must wait gets a window object of its own, since the shared one is taken up by
    // the reward just claimed. For the same reason the next pop-up is not called up here.
    WindowManager::AddPopWnd(mustWait ? std::make_shared<GetRewardWnd>() : GetRewardWnd::Instance(),
                             PopListType::settlementWnd, {Owner::App(), handOver});
    if (!mustWait)
        WindowManager::GetPopWnd(PopListType::settlementWnd);
}

void GameManager::TryShowChristmasWnd() {
    const bool isOffered = DateTime::Now() >= DateTime(2022, 12, 19) && !DataManager::IsShieldSongsCountry() &&
                           DataManager::PlayerLevel >= ConstData::HowManyPlayedShowChristmasWnd &&
                           DataManager::IsCanPopChristmasWnd;
    // The flag is lowered only when the window has really opened. A player turned away by one of
    // the conditions can still get it later.
    if (isOffered && !SongDataManager::Instance().DecideUnlockAllChristmasSongs()) {
        GlobalFunc::OpenWnd<ChristmasWnd>();
        DataManager::IsCanPopChristmasWnd = false;
    }
}

void GameManager::JudgePopRateusWnd() {
    if (DataManager::PlayerLevel < ConstData::HowManyPlayedShowRateus || LastStartCount != kAllStars ||
        !DataManager::IsCanPopRateUs)
        return;

    const DateTime today = DateTime::Today();
    const std::optional<DateTime> last = DateTime::Parse(DataManager::LastPopRateUsWndTime.Get());
    // A stored date that does not parse, as before the first prompt, counts as rested.
    if (!last || HasRatePromptRested(*last, today))
        GlobalFunc::OpenWnd<RateUsWnd>();
    DataManager::LastPopRateUsWndTime = today.Format("%Y-%m-%d");
}

void GameManager::SetHomeSchedule(int chapter) {
    HomeFlag(kChapterSeen, chapter) = 1;
}

// True until SetHomeSchedule has been called for this chapter.
bool GameManager::IsCanShowHoemPage(int chapter) const {
    return HomeFlag(kChapterSeen, chapter).Get() == 0;
}

void GameManager::SetRoomUnLock(int roomId) {
    HomeFlag(kRoomUnlocked, roomId) = 1;
}

bool GameManager::GetRoomIsLock(int roomId) const {
    return HomeFlag(kRoomUnlocked, roomId).Get() == 0;
}

void GameManager::SetGuide(int roomId) {
    HomeFlag(kGuideSeen, roomId) = 1;
}

// True while the guide of this room is still to be shown; SetGuide makes it false.
bool GameManager::GetGuide(int roomId) const {
    return HomeFlag(kGuideSeen, roomId).Get() == 0;
}

// The currency is taken before onPaid runs, so the callback already sees the lower balance. At
// most one callback runs, and either may be empty.
void GameManager::PayForHairCurrency(int count, const std::function<void()>& onPaid,
                                     const std::function<void()>& onShort) {
    const bool canPay = DecideEnoughHairCurrency(count);
    if (canPay)
        DataManager::HairCurrencyCount -= count;
    if (const std::function<void()>& outcome = canPay ? onPaid : onShort)
        outcome();
}

bool GameManager::DecideEnoughHairCurrency(int count) const {
    return DataManager::HairCurrencyCount >= count;
}

// Not capped: owning 150 against a count of 100 gives 1.5. The count must not be zero. The casts
// come before the division so that the fraction is kept.
float GameManager::GetHairCurrencyRate(int count) const {
    return static_cast<float>(DataManager::HairCurrencyCount.Get()) / static_cast<float>(count);
}
