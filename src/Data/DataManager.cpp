/*
 * Supplies the rules behind the stored properties: read rules turn a missing or unknown value into
 * a usable one, and write hooks pass a change on to the game, the resource bar, vibration and
 * analytics. A read rule only returns its replacement and writes nothing back to the store. The
 * remaining functions answer questions about country, channel, first launch and ad state from the
 * store, the device and other managers.
 */
#include "Data/DataManager.h"

#include "Data/ChannelDataManager.h"
#include "Data/LookTables.h"
#include "Data/SongDataManager.h"
#include "Engine/Host/Device.h"
#include "Engine/Storage/Settings.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/ForTheApp.h"
#include "Framework/Core/LanguagesManager.h"
#include "Framework/Core/Vibration.h"
#include "Framework/Windows/UIRoot.h"
#include "Run/GameManager.h"
#include "Screens/Menu/UIResourceBar.h"
#include "Services/Ads/AdsManager.h"
#include "Services/Analytics/AnalyticDataHelper.h"

using Engine::Settings;

namespace {

template <class Table>
int ListedOr(int id, int fallback) {
    // With hair, an id of 2999 that the table lacks gives 2001, while a listed id comes back
    // unchanged.
    return Table::Instance().ContainsItem(id) ? id : fallback;
}

/// Whether the locale, the SIM or the address lookup puts the player in one of these countries.
bool LivesIn(std::initializer_list<std::string_view> countries) {
    // One matching clue is enough, so a British SIM counts as GB whatever the locale says; letter
    // case is ignored.
    const std::array clues{GlobalFunc::GetCountryCode(), GlobalFunc::GetSimCountryCode(),
                           DataManager::CountryCodeByIp.Get()};
    return std::ranges::find_first_of(clues, countries, Engine::EqualsIgnoreCase) != clues.end();
}

// The key starts with the app version, so each new version begins again at 1. The returned object
// stands for the entry itself, which lets the setter below assign through it.
Engine::Stored<int> OpenAdState() {
    return Engine::Stored<int>{Engine::Device::AppVersion() + "_OpenAdStata", 1};
}

}  // namespace

const Color DataManager::EasyColor = Color::FromRgb(0x35b547);
const Color DataManager::HardColor = Color::FromRgb(0xfaa841);
const Color DataManager::ExpertColor = Color::FromRgb(0xf754de);
const Color DataManager::ChallengeColor = Color::FromRgb(0xffcdff);
const Color DataManager::HellColor = Color::FromRgb(0xff0000);
const Color DataManager::NormalColor = Color::FromRgb(0x5ef8ac);
const Color DataManager::AdColor = Color::FromRgb(0xff40b8);
const Color DataManager::DiamondColor = Color::FromRgb(0x00e2ff);

void DataManager::ShowDiamonds(int count) {
    // The count can change before the UI or its bar exists; analytics gets the total either way.
    if (UIRoot::Exist() && UIRoot::Instance().ResourceBar)
        UIRoot::Instance().ResourceBar->UpdateDiamond();
    AnalyticDataHelper::SetTotalDiamond(count);
}

void DataManager::RewardLevel(int level) {
    GameManager::Instance().PlayerUpLevel(level);
}

void DataManager::RecolorRoadBorder(int) {
    GameManager::Instance().IsCanChangeRoadBorder = true;
}

// Serves all five equipped looks, so it ignores which id changed.
void DataManager::RefreshLookBonuses(int) {
    GameManager::Instance().ResetPlayerEqioppedProperty();
}

void DataManager::SwitchVibration(bool on) {
    Vibration::enabled = [on] { return on; };
}

// Kept as a number under the property's own key: 1 for shown, 2 for hidden.
void DataManager::StoreShopRedPoint(bool shown) {
    Settings::SetInt(ShowShopRedPoint.Key(), shown ? 1 : 2);
}

// Reads the entry as a number instead of using the value passed in: a missing entry counts as 1,
// hence true, and 0 or less is false.
bool DataManager::ReadFirstStart(bool) {
    return Settings::GetInt(IsFirstStart.Key(), 1) > 0;
}

bool DataManager::ReadFirstInGameWnd(bool) {
    return Settings::GetInt(IsFirstInGameWnd.Key(), 1) > 0;
}

ForTheApp<DataManager::Launch> DataManager::ThisLaunch;

bool DataManager::IsNoFirstGame() {
    static ForTheApp<bool> launchedBefore{[] {
        Stored<int> lastLaunchDay{"is_first_game"};
        // Must be read before the next line overwrites it. A day of the year is at least 1, so one
        // recorded launch makes this true from then on.
        const bool before = lastLaunchDay > 0;
        lastLaunchDay = DateTime::Now().DayOfYear();
        return before;
    }};
    return *launchedBefore;
}

int DataManager::SongOrFirst(int id) {
    // 0 means that no song is stored; the result is still 0 if no song has sort id 1.
    if (id != 0)
        return id;
    const SongData* first = SongDataManager::Instance().GetSongBySortId(1);
    return first ? first->SongId : 0;
}

int DataManager::OutfitOrDefault(int id) {
    constexpr int kOutfitOfIdZero = 1001;
    // Id 0 gives 1001 without a table lookup, while any other unlisted id gives 1004.
    return id == 0 ? kOutfitOfIdZero : ListedOr<SkinDataManager>(id, kDefaultOutfit);
}

int DataManager::HairOrDefault(int id) {
    return ListedOr<HairDataManager>(id, kDefaultHair);
}

int DataManager::AccessoryOrDefault(int id) {
    return ListedOr<AccessoriesDataManager>(id, kDefaultAccessory);
}

int DataManager::SkincolorOrDefault(int id) {
    return ListedOr<SkincolorDataManager>(id, kDefaultSkincolor);
}

int DataManager::WingsOrDefault(int id) {
    return ListedOr<WingsDataManager>(id, kDefaultWings);
}

int DataManager::HaircolorOfOutfit(int) {
    // The stored hair colour is ignored; the outfit id read here has already been through
    // OutfitOrDefault.
    const SkinData* outfit = SkinDataManager::Instance().GetItem(PlayerSkinID);
    return outfit ? outfit->haircolor : 0;
}

std::string DataManager::LanguageOrSystem(std::string chosen) {
    if (!chosen.empty())
        return chosen;
    const std::string system = Engine::Device::Language();
    const bool isSupported = std::ranges::count(LanguagesManager::Instance().SupportedList(), system) > 0;
    return isSupported ? system : LanguagesManager::defaultLanguage;
}

bool DataManager::IsShieldSongsCountry() {
    return LivesIn({"HK", "SG", "GB", "CN"});
}

bool DataManager::isBrazil() {
    return LivesIn({"BR"});
}

std::string DataManager::OtherChannel() {
    return ChannelDataManager::Instance().GetChannel();
}

void DataManager::SetChannel(const std::string& name) {
    ChannelDataManager::StoredChannel = name;
}

bool DataManager::IsShowTimer() {
    // A missing ads manager counts as having no video ready.
    return OtherChannel() == "1051_adv" && !(AdsManager::instance && AdsManager::instance->IsAdVideoAvailable());
}

bool DataManager::IsCanShowStoreWingPage() {
    // Each day has its own key, such as IsCanShowStoreWingPage65 on day 65, and an unused key
    // reads as 1. Asking clears it, so call this only when the answer will be used.
    Stored<int> today{"IsCanShowStoreWingPage" + std::to_string(DateTime::Now().DayOfYear()), 1};
    const bool canShow = today > 0;
    today = 0;
    return canShow;
}

int DataManager::UseForAppTestOpenAdState() {
    const int state = OpenAdState();
    Engine::Log::Info("[OpenAd] Get UseForAppTestOpenAdState {}", state);
    return state;
}

void DataManager::SetUseForAppTestOpenAdState(int state) {
    Engine::Log::Info("[OpenAd] Set UseForAppTestOpenAdState {}", state);
    OpenAdState() = state;
}
