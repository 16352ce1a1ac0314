// The game's tables, and the list of them that the start-up preloads.

#include "Engine/Core/Json.h"
#include "Engine/Core/Package.h"
#include "content/ContentBuild.h"

#include <fmt/ranges.h>

#include <set>

namespace Content {
namespace {

using Cells = std::vector<std::string>;
using Engine::Data;

// In the table text a tab ends a cell and a line break ends a row, so either of them inside a cell
// would shift what follows.
std::string ReadCell(const Data& cell) {
    if (cell.Text().find_first_of("\t\r\n") != std::string::npos)
        cell.Fail("a cell cannot hold a tab or a line break");
    return cell.Text();
}

// Checks that each row is as wide as the columns and that no first cell occurs twice. Changed
// relies on both: it finds a row by its first cell and indexes it by column.
std::vector<Cells> ReadRows(const Data& source, const Cells& columns) {
    std::vector<Cells> rows;
    std::set<std::string> keys;
    for (const Data& row : source.Items()) {
        if (row.Items().size() != columns.size())
            row.Fail("the row has {} cells for {} columns", row.Items().size(), columns.size());
        Cells& cells = rows.emplace_back();
        std::ranges::transform(row.Items(), std::back_inserter(cells), ReadCell);
        if (!keys.insert(cells.at(0)).second)
            row.Fail("there is a row {} already", cells[0]);
    }
    return rows;
}

// Takes the rows by value, so that each variant starts from the unchanged table and not from the
// variant before it. Keys and columns must exist already: a variant can add neither a row nor a
// column.
std::vector<Cells> Changed(std::vector<Cells> rows, const Cells& columns, const Data& changes) {
    for (const auto& [key, cells] : changes.Entries()) {
        const auto row = std::ranges::find(rows, key, [](const Cells& each) { return each[0]; });
        if (row == rows.end())
            cells.Fail("there is no row {}", key);
        for (const auto& [name, cell] : cells.Entries()) {
            const auto column = std::ranges::find(columns, name);
            if (column == columns.end())
                cell.Fail("there is no column {}", name);
            (*row)[column - columns.begin()] = ReadCell(cell);
        }
    }
    return rows;
}

std::string TableText(const Cells& columns, const std::vector<Cells>& rows) {
    // A table names its columns twice: for people, and for the game.
    std::string text = fmt::format("{0}\n{0}\n", fmt::to_string(fmt::join(columns, "\t")));
    for (const Cells& row : rows)
        text += fmt::format("{}\n", fmt::join(row, "\t"));
    return text;
}

/// A source lists `columns` and `rows`; each of its `variants` changes some cells of rows that it names by their
/// first cell.
std::map<std::string, std::string> TableTexts(const std::string& name, const Data& source) {
    source.AllowOnly({"columns", "rows", "variants"});
    const auto columns = source.Require("columns").As<Cells>();
    const std::vector<Cells> rows = ReadRows(source.Require("rows"), columns);

    std::map<std::string, std::string> texts{{name, TableText(columns, rows)}};
    // A variant's name is the whole table name: "easy" in the file shop.yaml becomes
    // Tables/easy.txt, beside Tables/shop.txt.
    for (const auto& [variant, changes] : source["variants"].Entries())
        texts[variant] = TableText(columns, Changed(rows, columns, changes));
    return texts;
}

void PlanTables(Build& build) {
    for (const Path& file : build.Sources("tables", ".yaml")) {
        // The job holds a reference to the build, which must outlive it, and a copy of the path,
        // which changes with the loop.
        build.Make(file.stem(), {file}, [&build, file](Output& output) {
            for (const auto& [name, text] : TableTexts(file.stem(), build.ReadYaml(file)))
                output.Write("Tables/" + name + ".txt", text);
        });
    }
}

/// Other steps make tables too, so the list is taken from the package.
void PlanPreloadList(Build& build) {
    // The package is listed while planning, not inside the job, so the tables must be in it before
    // this step is planned.
    Engine::Json names = Engine::Json::Array();
    for (const Path table : Engine::Package::List("Tables"))
        names.Add(table.filename().string());
    const std::string text = names.Dump();
    // The job has no input files; the hash of the list in its name stands in for them, so that a
    // changed list gives a job of another name.
    build.Make(fmt::format("Preload {:x}", std::hash<std::string>()(text)), {},
               [text](Output& output) { output.Write("LocalData/Tables.json", text); });
}

const Step kTables{"Tables", Stage::Make, PlanTables};
const Step kPreloadList{"Tables", Stage::Render, PlanPreloadList};

}  // namespace
}  // namespace Content
