#pragma once

#include "Framework/Core/TableManager.h"

/// A switch for the time in which a store reviews the game.
struct VerifyData {
    int Id = 0;
    std::string Name;
    float UseVerifyTable = 0;

    static void Describe(ZorvikFramework::TableColumns<VerifyData>& columns) {
        columns.Add("Id", &VerifyData::Id)
            .Add("Name", &VerifyData::Name)
            .Add("UseVerifyTable", &VerifyData::UseVerifyTable);
    }

    int Key() const { return Id; }
};

/// The table of review switches.
class VerifyDataManager : public ZorvikFramework::TableManager<VerifyData, VerifyDataManager> {
public:
    static std::string TableName() { return "VerifyIOS"; }

    /// Every player gets the same game, whatever the table says.
    bool IsVerify() const { return false; }
};
