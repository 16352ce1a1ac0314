#pragma once

#include "Data/EStoreType.h"
#include "Data/StoredProperty.h"
#include "Services/Ads/AdsType.h"

#include <vector>

class LookData;

/// What tells the five kinds of look apart, so that the stores and the rewards can treat them alike.
struct LookKind {
    EStoreType Type;
    AdsType Placement;
    StoredProperty<int>& Equipped;
    /// In table order.
    std::vector<LookData*> (*Rows)();

    /// Diamonds are no kind of look, and give null.
    static const LookKind* Find(EStoreType type);
    static const LookKind& Of(const LookData& look);

    /// Null when the table has no such row.
    LookData* Row(int id) const;
};
