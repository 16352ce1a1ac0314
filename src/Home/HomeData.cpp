/*
 * Binds the table columns to the row's fields and works out how much of a price is paid.
 */
#include "Home/HomeData.h"

void HomeData::Describe(ZorvikFramework::TableColumns<HomeData>& columns) {
    columns.Add("id", &HomeData::id)
        .Add("name", &HomeData::name)
        .Add("lv", &HomeData::lv)
        .Add("type", &HomeData::type)
        .Add("number", &HomeData::number);
}

float HomeData::PaidShare() const {
    // A price of 0 gives 0 instead of a division by zero.
    return number == 0 ? 0 : static_cast<float>(CurrentUnlockSchedule().Get()) / static_cast<float>(number);
}
