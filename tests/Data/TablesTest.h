#pragma once

#include "Engine/Core/Package.h"
#include "Engine/Core/Strings.h"
#include "Support/EngineTest.h"
#include "Support/OtherPackage.h"

#include <gmock/gmock.h>

/// A test on a package that holds only the tables it is given.
class TablesTest : public EngineTest {
protected:
    TablesTest() {
        setenv("LC_ALL", "en_US.UTF-8", 1);
        Give("Channel", "Id;Name;Percent\n1;standard;1");
    }

    /// The field names and the rows, with ";" for a tab.
    static std::string TableText(std::string_view lines) { return "titles\n" + Engine::ReplaceAll(lines, ";", "\t"); }

    void Give(const std::string& name, std::string_view lines) {
        m_package.Write("Tables/" + name + ".txt", TableText(lines));
        m_package.Mount();
    }

    template <class Row>
    static std::vector<int> Keys(const std::vector<Row*>& rows) {
        std::vector<int> keys;
        for (Row* row : rows)
            keys.push_back(row->Key());
        return keys;
    }

private:
    OtherPackage m_package;
};
