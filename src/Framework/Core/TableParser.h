#pragma once

#include "Engine/Core/Strings.h"
#include "Framework/Core/TableColumns.h"
#include "Framework/Core/TableUtil.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace ZorvikFramework {

/// A table that is missing, too short or holds a cell of the wrong type.
class TableError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Reads the tab-separated text of tables and note files: a line of titles, a line of field names, then the rows.
class TableParser {
public:
    /// Indexed [row][column]. Row 0 holds the field names; cells that a line lacks are empty.
    using Grid = std::vector<std::vector<std::string>>;

    /// The rows of a packaged table, by its path or its bare name. Throws `TableError`.
    template <class Row>
    static std::vector<Row> Parse(std::string_view name) {
        const std::string text = LoadTable(name);
        const Lines lines = SplitLines(text);
        if (!HasRows(lines, name) && lines.size() < kFirstRowLine) {
            throw TableError("The table " + std::string(name) + " has no field names");
        }
        return ParseRows<Row>(lines, name, {});
    }

    /// The rows of a text, after `startArray` and followed by `additionArrLen` blank rows.
    /// A text without rows gives nothing at all; a bad cell throws `TableError`.
    template <class Row>
    static std::vector<Row> ParseValue(std::string_view value, int additionArrLen = 0,
                                       std::vector<Row> startArray = {}) {
        const Lines lines = SplitLines(value);
        if (!HasText(value) || !HasRows(lines, value)) {
            return {};
        }
        std::vector<Row> rows = ParseRows(lines, value, std::move(startArray));
        rows.resize(rows.size() + static_cast<std::size_t>(additionArrLen));
        return rows;
    }

    /// A packaged table as plain texts, or nothing when it is missing or has no rows.
    static std::optional<Grid> ParseTable(std::string_view name);

    /// A text as a grid. Empty cells are dropped, which moves the later cells of their line to the left.
    static std::optional<Grid> ParseGrid(std::string_view text, std::string_view name);

    /// The cells of a line that are not empty.
    static std::vector<std::string> ParseLine(std::string_view line);

    /// The field names of a table text; none when it is too short to have any.
    static std::vector<std::string> FieldNames(std::string_view text);

private:
    using Lines = std::vector<std::string>;

    /// The field of each column, null where the row class has none of that name.
    template <class Row>
    using Binding = std::vector<const typename TableColumns<Row>::Column*>;

    static constexpr std::size_t kFieldNameLine = 1;
    static constexpr std::size_t kFirstRowLine = 2;

    template <class Row>
    static std::vector<Row> ParseRows(const Lines& lines, std::string_view source, std::vector<Row> rows) {
        const Binding<Row> binding = GetPropertyInfos<Row>(lines[kFieldNameLine]);
        for (std::size_t line = kFirstRowLine; line < lines.size(); ++line) {
            rows.push_back(ParseObject<Row>(lines, line, binding, source));
        }
        return rows;
    }

    template <class Row>
    static Binding<Row> GetPropertyInfos(std::string_view memberLine) {
        Binding<Row> binding;
        for (const std::string_view name : ParseLine(memberLine)) {
            binding.push_back(TableColumns<Row>::All().Find(name));
        }
        return binding;
    }

    template <class Row>
    static Row ParseObject(const Lines& lines, std::size_t line, const Binding<Row>& binding, std::string_view source) {
        Row row;
        const std::vector<std::string> cells = Engine::Split(lines[line], '\t');
        for (std::size_t column = 0; column < binding.size() && column < cells.size(); ++column) {
            const auto* field = binding[column];
            if (field && !cells[column].empty() && !field->Read(row, cells[column])) {
                FailOnCell(source, line, column, field->Name, field->TypeName, cells[column]);
            }
        }
        return row;
    }

    static std::string LoadTable(std::string_view name);
    static Lines SplitLines(std::string_view text);
    static bool HasText(std::string_view text);
    static bool HasRows(const Lines& lines, std::string_view source);
    [[noreturn]] static void FailOnCell(std::string_view source, std::size_t line, std::size_t column,
                                        std::string_view field, std::string_view type, std::string_view cell);
};

}  // namespace ZorvikFramework
