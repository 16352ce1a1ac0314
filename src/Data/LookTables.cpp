/*
 * Ties each of the five look kinds to its table: `Describe` maps column names to fields, starting
 * from the shared columns that `DescribeLook` adds, and `TableName` gets the table's name through
 * `ChannelDataManager`. The remaining methods filter rows, either the whole table or what
 * `Locked()` gives, and return a new list, so a caller may reorder or shorten it without touching
 * the table's own.
 */
#include "Data/LookTables.h"

#include "Data/ChannelDataManager.h"
#include "Data/DataManager.h"

void SkinData::Describe(TableColumns<SkinData>& columns) {
    DescribeLook(columns)
        .Add("Model", &SkinData::Model)
        .Add("skin", &SkinData::skin)
        .Add("haircolor", &SkinData::haircolor)
        .Add("matchid", &SkinData::matchid);
}

std::string SkinDataManager::TableName() {
    return ChannelDataManager::ChooseTable(
        "SkinData",
        {{"1035_rapunzel", "SkinData_ra"}, {"1035_jasmine", "SkinData_ja"}, {"1035_mermaid", "SkinData_me"}});
}

// Narrows the locked outfits further, so an outfit must pass both tests.
SkinDataManager::Rows SkinDataManager::GetCanRecommendAndLockSkin() const {
    return Where(Locked(), &SkinData::isCanShowRecommend);
}

// Looks at all outfits, locked or not.
SkinDataManager::Rows SkinDataManager::GetPrivityIsZeroSkinDatas() const {
    return Where([](const SkinData& outfit) { return outfit.SkinPrivity() == 0; });
}

void OriginHairData::Describe(TableColumns<OriginHairData>& columns) {
    DescribeLook(columns);
}

std::string HairDataManager::TableName() {
    return ChannelDataManager::ChooseTable("HairData");
}

// The test is not for inequality with the default: each id up to and including `kDefaultHair`
// drops out.
HairDataManager::Rows HairDataManager::GetLockHair() const {
    return Where(Locked(), [](const OriginHairData& hair) { return hair.Id > DataManager::kDefaultHair; });
}

void AccessoriesData::Describe(TableColumns<AccessoriesData>& columns) {
    DescribeLook(columns).Add("Model", &AccessoriesData::Model);
}

std::string AccessoriesDataManager::TableName() {
    return ChannelDataManager::ChooseTable("Accessories", {{"1028_clothe", "Accessories_clothes"}});
}

void SkincolorData::Describe(TableColumns<SkincolorData>& columns) {
    DescribeLook(columns)
        .Add("SkinColor", &SkincolorData::SkinColor)
        .Add("ParticleColor", &SkincolorData::ParticleColor);
}

std::string SkincolorDataManager::TableName() {
    return ChannelDataManager::ChooseTable("SkincolorData");
}

void WingData::Describe(TableColumns<WingData>& columns) {
    DescribeLook(columns).Add("Model", &WingData::Model).Add("matchid", &WingData::matchid);
}

std::string WingsDataManager::TableName() {
    return ChannelDataManager::ChooseTable("WingsData");
}
