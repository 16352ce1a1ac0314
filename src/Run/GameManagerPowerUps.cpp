// Power-ups, and the bonuses of looks and boosters that lengthen them.

#include "Data/ConstData.h"
#include "Data/DataManager.h"
#include "Data/LookTables.h"
#include "Engine/Core/Json.h"
#include "Run/GameManager.h"
#include "Run/Hair/Character.h"
#include "Run/Looks/HairManager.h"
#include "Run/Looks/MaterialManager.h"
#include "Run/PlayerController.h"
#include "Screens/Run/IngameWnd.h"

namespace {

using Engine::Json;

constexpr int kHairWonByAd = 10;

// A null look gives an empty bonus, so a slot with nothing equipped needs no check in the sums
// below.
GameManager::LookBonus BonusOf(const LookData* look) {
    return look ? look->GetPropertyTypeAndCount() : GameManager::LookBonus{};
}

/// A booster table is a JSON object from a day to the levels bought on it.
int LevelsBought(const Engine::Stored<std::string>& table, const std::string& day) {
    // Text that does not parse falls back to a default Json before the day is looked up. JSON
    // numbers are read as doubles, hence the conversion.
    return Engine::ToInt(Json::Parse(table.Get()).value_or(Json())[day].AsDouble());
}

// Writes a new object that holds this day alone, so the levels of earlier days are dropped. A
// table with 2 for the day becomes one with 3 and no other entry.
void BuyLevel(Engine::Stored<std::string>& table, const std::string& day) {
    table = Json(Json::Object{{day, LevelsBought(table, day) + 1}}).Dump();
}

}  // namespace

void GameManager::SetIsDoubleHair(bool on) {
    if (PlayerController::Instance)
        PlayerController::Instance->IsShowDoubleHairEffect(on);
    Switch(m_doubleHair, on);
    SwitchDoubleHiarAct(on);
}

// The power-up itself is switched before the player is checked, so its time and bar are right even
// when there is no player to show the effect on.
void GameManager::SetIsMagnet(bool on) {
    Switch(m_magnet, on);
    if (!PlayerController::Instance)
        return;
    if (on)
        PlayerController::Instance->ShowMagnetEffct();
    else
        PlayerController::Instance->HideMagnetEffect();
}

void GameManager::SetIsScrollMulticolor(bool on) {
    Switch(m_multicolor, on);
    SwitchScrollMulticolor(on);

    // HairManager must exist here, and MaterialManager too when switching on. Switching off gives
    // the hair back the colour of its current id.
    HairManager& hair = *HairManager::Instance;
    if (on)
        hair.TryScrollHairMatOffset(MaterialManager::Instance->Multicolor());
    else
        hair.SetHairColorByScorllEnd(hair.CurrentHairColorId(), true);
}

// Each bonus point adds one second to the base time: a base of 5 with 3 points lasts 8 seconds.
// Magnet and double hair count looks and the day's boosters, multicolour counts looks alone.
float GameManager::PowerUpDuration(EItemAcitveType kind) {
    switch (kind) {
    case EItemAcitveType::DoubleHair: return ConstData::DoubleHairTime + GetDoubleHairLevel();
    case EItemAcitveType::Magnet: return ConstData::MagnetTime + GetMagnetLevel();
    case EItemAcitveType::ScrollMulticolor:
        return ConstData::ScrollMulticolor + GetPlayerPropertyCount(EItemPropertyType::ColorHair);
    }
    return 0;
}

// The duration is worked out afresh at each switch, so bonuses gained since the last one count.
// Switching on while the power-up runs restarts the full time and does not add to it. Duration is
// set before ShowTimeLeft, which divides by it: 8 of 8 seconds fills the bar, and 0 of 8 empties
// it.
void GameManager::Switch(PowerUp& powerUp, bool on) {
    powerUp.On = on;
    powerUp.Duration = PowerUpDuration(powerUp.Kind);
    powerUp.SecondsLeft = on ? powerUp.Duration : 0;
    ShowTimeLeft(powerUp);
    if (IngameWnd::Exist())
        IngameWnd::Instance()->SetPercentItemActive(powerUp.Kind, on);
}

void GameManager::ShowTimeLeft(const PowerUp& powerUp) {
    // The kind's number is the index, so the setters must stand in the order of EItemAcitveType.
    static constexpr std::array kBars{&IngameWnd::SetDoubleHairPercent, &IngameWnd::SetMagnetPercent,
                                      &IngameWnd::SetScrollMulticolorPercent};
    if (IngameWnd::Exist())
        std::invoke(kBars[static_cast<int>(powerUp.Kind)], IngameWnd::Instance(),
                    powerUp.SecondsLeft / powerUp.Duration);
}

// The looks are read on the first call and kept while m_equippedBonuses holds a value, so a change
// of look counts only after it has been emptied. The order of the five entries matters:
// GetTempStoreItemProperty indexes a copy of them by EStoreType.
const std::array<GameManager::LookBonus, 5>& GameManager::PlayerEqioppedProperty() {
    if (!m_equippedBonuses) {
        m_equippedBonuses = {
            BonusOf(SkinDataManager::Instance().GetItem(DataManager::PlayerSkinID)),
            BonusOf(HairDataManager::Instance().GetItem(DataManager::PlayerHairID)),
            BonusOf(AccessoriesDataManager::Instance().GetItem(DataManager::PlayerAccessoriseID)),
            BonusOf(SkincolorDataManager::Instance().GetItem(DataManager::PlayerSkincolorID)),
            BonusOf(WingsDataManager::Instance().GetItem(DataManager::PlayerWingID)),
        };
    }
    return *m_equippedBonuses;
}

// Looks with the same kind of bonus add up: 5 from the hair and 3 from the wings make 8.
int GameManager::GetPlayerPropertyCount(EItemPropertyType type) {
    int sum = 0;
    for (const auto& [kind, amount] : PlayerEqioppedProperty()) {
        if (kind == static_cast<int>(type))
            sum += amount;
    }
    return sum;
}

void GameManager::SetPlayerPropertyDic() {
    if (!PlayerController::Instance)
        return;

    const int startHair = GetNoStorewndQuitHairLength() + (IsAddHairByAds ? kHairWonByAd : 0);
    // The old hair is brought to zero first, so that the starting length is built from nothing and
    // not on top of what an earlier run left.
    PlayerController::Instance->CharacterSc->InitHairLength(0);
    if (startHair > 0)
        PlayerController::Instance->ShowPonyTail();
    SetHairLengthAndAddScore(startHair);
}

// Boosters are looked up under m_today, so those bought on another day do not count.
int GameManager::GetMagnetLevel() {
    return GetPlayerPropertyCount(EItemPropertyType::Magnet) +
           LevelsBought(DataManager::CurrentAdsDropMagnetLevel, m_today);
}

int GameManager::GetDoubleHairLevel() {
    return GetPlayerPropertyCount(EItemPropertyType::DoubleHair) +
           LevelsBought(DataManager::CurrentAdsDropDoubleHairLevel, m_today);
}

void GameManager::AddMagnetLevel() {
    BuyLevel(DataManager::CurrentAdsDropMagnetLevel, m_today);
}

void GameManager::AddDoubleHairLevel() {
    BuyLevel(DataManager::CurrentAdsDropDoubleHairLevel, m_today);
}

// Starts a new preview from what is equipped. The null look means that nothing is replaced, so the
// type passed along has no effect.
GameManager::BonusSums GameManager::GetPlayerEquippedStoreItemProperty() {
    m_previewBonuses = PlayerEqioppedProperty();
    return GetTempStoreItemProperty(EStoreType::Skin, nullptr);
}

// The preview is kept between calls: trying on hair and then wings sums both. A null look changes
// nothing and just sums again. The type must be one of the five look slots, since at() throws
// beyond them.
GameManager::BonusSums GameManager::GetTempStoreItemProperty(EStoreType type, const LookData* look) {
    if (look)
        m_previewBonuses.at(static_cast<int>(type)) = BonusOf(look);

    BonusSums sums{};
    for (const auto& [kind, amount] : m_previewBonuses) {
        // Kinds count from 1 and sums from 0, so a bonus of kind 2 and amount 5 adds 5 to sums[1].
        // Kind 0 means no bonus and is skipped.
        if (kind > 0)
            sums.at(kind - 1) += amount;
    }
    return sums;
}

std::string GameManager::GetItemPropertyEndwishSymbol(int slot) {
    return slot == 0 ? "%" : slot == 1 ? "m" : "s";
}
