/*
 * Checks how semicolon-separated texts become typed rows, how bad cells are reported and how a
 * table manager loads and searches its rows. Fruit names its columns in Describe and its key in
 * Key, and FruitManager adds the table's name. Tests of the parser pass their text straight in,
 * while the others first register a table with Give.
 */
#include "Data/TablesTest.h"
#include "Framework/Core/TableManager.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

enum class Shade { Light, Dark };

struct Fruit {
    int Id = 0;
    // Differs from zero, so that an empty cell can be told from a parsed 0.
    float Weight = -1;
    std::string Name;
    std::uint8_t Seeds = 0;
    Shade Skin = Shade::Light;

    int Key() const { return Id; }
    static void Describe(TableColumns<Fruit>& columns) {
        columns.Add("Id", &Fruit::Id)
            .Add("Weight", &Fruit::Weight)
            .Add("Name", &Fruit::Name)
            .Add("Seeds", &Fruit::Seeds);
        columns.Add("Skin", &Fruit::Skin, {{"Light", Shade::Light}, {"Dark", Shade::Dark}});
    }
};

struct FruitManager : TableManager<Fruit, FruitManager> {
    static std::string TableName() { return "Fruit"; }
};

class Tables : public TablesTest {
protected:
    static std::vector<Fruit> Read(std::string_view lines) { return TableParser::ParseValue<Fruit>(TableText(lines)); }
};

TEST_F(Tables, ColumnsBindByExactNameAndEmptyCellsKeepTheDefault) {
    // Mixes all three kinds of line end with a blank line, a column whose name differs only in
    // case, and a cell beyond the header. The second row is short and gives its shade as a number.
    const auto rows = Read("Name;name;Weight;Skin;Id\r\n\r\nfig;plum;;Dark;7.0;extra\rpear;;2.5;1\n");

    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::tie(rows[0].Name, rows[0].Weight, rows[0].Skin, rows[0].Id),
              std::tuple("fig", -1.0f, Shade::Dark, 7));
    EXPECT_EQ(std::tie(rows[1].Name, rows[1].Weight, rows[1].Skin, rows[1].Id),
              std::tuple("pear", 2.5f, Shade::Dark, 0));
}

TEST_F(Tables, TextCellsLoseTheirSpreadsheetQuotes) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("a ""b"" c")", R"(a "b" c)"}, {R"("")", R"(")"}, {R"("""")", R"("")"}, {R"("x")", "x"}, {" y ", " y "}};
    for (const auto& [cell, text] : cases)
        EXPECT_EQ(Read("Name\n" + cell).at(0).Name, text);
}

TEST_F(Tables, ABadCellFailsTheWholeReadAndIsNamed) {
    // Rows and columns count from one, and the header and the blank line count too. 7.4 is no
    // whole number, whereas 7.0 passes.
    EXPECT_THAT([] { Read("Name;Id\nfig;1\n\npear;7.4"); },
                ThrowsMessage<TableError>(HasSubstr("Row=4 Column=2 Name=Id Want=Int32 Get=7.4")));
    for (const char* lines :
         {"Id\n99999999999", "Id\nx", "Weight\n1,5", "Weight\n1e99", "Weight\nnan", "Seeds\n256", "Skin\ndark"})
        EXPECT_THROW(Read(lines), TableError) << lines;
}

TEST_F(Tables, RowsGoBetweenTheStartRowsAndTheBlankOnes) {
    auto rows = TableParser::ParseValue<Fruit>(TableText("Id\n2"), 2, Read("Id\n1"));

    // One start row, one parsed row and two blank ones. A text with nothing but a header gives no
    // rows at all, whatever is asked for.
    EXPECT_THAT(rows,
                ElementsAre(testing::Field(&Fruit::Id, 1), testing::Field(&Fruit::Id, 2), testing::_, testing::_));
    EXPECT_TRUE(TableParser::ParseValue<Fruit>(TableText("Id"), 2, rows).empty());
}

TEST_F(Tables, AGridDropsEmptyCellsAndRefusesTooMany) {
    Give("Grid", "A;B;C\n1;;3");
    Give("Wide", "A\n1;2;3");

    // The cells close up over the gap, and the row is filled with empty ones to four, one more
    // than the header has.
    EXPECT_THAT(TableParser::ParseTable("Grid").value().at(1), ElementsAre("1", "3", "", ""));
    EXPECT_THROW(TableParser::ParseTable("Wide"), TableError);
    EXPECT_FALSE(TableParser::ParseTable("Missing"));
}

TEST_F(Tables, AManagerFindsTheLastRowOfAKeyAndTriesAgainAfterAFailure) {
    // A failed load must not leave a half-made manager behind, so the same call works once the
    // table is there.
    EXPECT_THROW(FruitManager::Instance(), TableError);
    Give("Fruit", "Id;Name\n5;fig\n0;pear\n5;plum");

    FruitManager& fruit = FruitManager::Instance();
    const Fruit* plum = fruit.GetItem(5);
    // Every row is listed, but key 0 cannot be looked up and the later row wins key 5.
    EXPECT_THAT(Keys(fruit.GetAllItem()), ElementsAre(5, 0, 5));
    EXPECT_FALSE(fruit.ContainsItem(0));

    Give("Fruit", "Id\n6");
    // Init does nothing on a loaded table; Reload is what reads it again. Rows handed out before
    // that remain readable.
    fruit.Init();
    EXPECT_EQ(fruit.GetItem(5), plum);
    fruit.Reload();
    EXPECT_EQ(fruit.GetItem(5), nullptr);
    EXPECT_EQ(plum->Name, "plum");
}

}  // namespace
