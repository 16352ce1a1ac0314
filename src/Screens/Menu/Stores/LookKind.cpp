/*
 * Holds one table row per kind of look, which ties a store tab to its ad placement, its equipped
 * id and its data table. Callers reach a row by tab type or by look, then read the looks through
 * its function pointer.
 */
#include "Screens/Menu/Stores/LookKind.h"

#include "Data/DataManager.h"
#include "Data/LookTables.h"
#include "Run/GameManager.h"

namespace {

template <class Table>
std::vector<LookData*> RowsOf() {
    const auto& rows = Table::Instance().GetAllItem();
    return {rows.begin(), rows.end()};
}

const LookKind kKinds[] = {
    {EStoreType::Skin, AdsType::skin, DataManager::PlayerSkinID, RowsOf<SkinDataManager>},
    {EStoreType::Hair, AdsType::hair, DataManager::PlayerHairID, RowsOf<HairDataManager>},
    {EStoreType::Accessories, AdsType::accessorise, DataManager::PlayerAccessoriseID, RowsOf<AccessoriesDataManager>},
    {EStoreType::Skincolor, AdsType::accessorise, DataManager::PlayerSkincolorID, RowsOf<SkincolorDataManager>},
    {EStoreType::Wing, AdsType::showWingAds, DataManager::PlayerWingID, RowsOf<WingsDataManager>},
};

}  // namespace

const LookKind* LookKind::Find(EStoreType type) {
    const auto kind = std::ranges::find(kKinds, type, &LookKind::Type);
    return kind == std::end(kKinds) ? nullptr : kind;
}

// The look's id must map to a kind in the table, since the pointer from Find is dereferenced
// unchecked.
const LookKind& LookKind::Of(const LookData& look) {
    return *Find(GameManager::GetStoreTypeById(look.Id));
}

// Builds the whole row list on each call, then searches it.
LookData* LookKind::Row(int id) const {
    const std::vector<LookData*> rows = Rows();
    const auto row = std::ranges::find(rows, id, &LookData::Id);
    return row == rows.end() ? nullptr : *row;
}
