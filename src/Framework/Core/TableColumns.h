#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace ZorvikFramework {

/// Converts the text of one table cell; false when the text is not a value of that type.
namespace TableCell {
/// Also takes a decimal number that is whole, such as "7.0".
bool Read(std::string_view cell, int& value);
bool Read(std::string_view cell, std::uint8_t& value);
bool Read(std::string_view cell, float& value);
bool Read(std::string_view cell, double& value);
/// Undoes a spreadsheet's quoting: doubled quotes become one, and enclosing quotes go.
bool Read(std::string_view cell, std::string& value);

template <class T>
inline constexpr std::string_view kTypeName = "String";
template <>
inline constexpr std::string_view kTypeName<int> = "Int32";
template <>
inline constexpr std::string_view kTypeName<std::uint8_t> = "Byte";
template <>
inline constexpr std::string_view kTypeName<float> = "Single";
template <>
inline constexpr std::string_view kTypeName<double> = "Double";
}  // namespace TableCell

/// The fields of a row class that a table's columns can fill, as listed by its `static void Describe`.
template <class Row>
class TableColumns {
public:
    struct Column {
        std::string_view Name;
        std::string_view TypeName;
        std::function<bool(Row&, std::string_view cell)> Read;
    };

    static const TableColumns& All() {
        static const TableColumns all = [] {
            TableColumns columns;
            Row::Describe(columns);
            return columns;
        }();
        return all;
    }

    template <class Owner, class Value>
    TableColumns& Add(std::string_view name, Value Owner::*field) {
        return Put({name, TableCell::kTypeName<Value>,
                    [field](Row& row, std::string_view cell) { return TableCell::Read(cell, row.*field); }});
    }

    /// An enumeration, whose cell holds one of the `members` by name, or a number.
    template <class Owner, class Enum>
    TableColumns& Add(std::string_view name, Enum Owner::*field, std::map<std::string_view, Enum> members) {
        return Put({name, "Enum", [field, members = std::move(members)](Row& row, std::string_view cell) {
                        int number = 0;
                        if (const auto member = members.find(cell); member != members.end()) {
                            number = static_cast<int>(member->second);
                        } else if (!TableCell::Read(cell, number)) {
                            return false;
                        }
                        row.*field = static_cast<Enum>(number);
                        return true;
                    }});
    }

    const Column* Find(std::string_view name) const {
        const auto found = m_columns.find(name);
        return found == m_columns.end() ? nullptr : &found->second;
    }

private:
    TableColumns& Put(Column column) {
        m_columns[column.Name] = column;
        return *this;
    }

    std::map<std::string_view, Column> m_columns;
};

}  // namespace ZorvikFramework
