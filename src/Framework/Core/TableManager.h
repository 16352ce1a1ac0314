#pragma once

#include "Framework/Core/Singleton.h"
#include "Framework/Core/TableParser.h"

#include <algorithm>
#include <concepts>
#include <deque>
#include <iterator>
#include <unordered_map>

namespace ZorvikFramework {

/// A table row. Key 0 means that the row cannot be looked up.
template <class Row>
concept ITableItem = requires(Row& row) {
    { row.Key() } -> std::same_as<int>;
};

/// Owns the rows of the table that `Manager::TableName()` names. The first `Instance()` loads them, and they live as
/// long as the app, so a pointer to a row may be kept.
template <ITableItem Row, class Manager>
class TableManager : public Singleton<Manager> {
public:
    using Rows = std::vector<Row*>;

    /// Loads the table unless it is loaded.
    void Init() {
        if (!m_inited) {
            Reload();
        }
    }

    /// Reads the table again. Rows handed out earlier stay valid, but are no longer listed.
    void Reload() {
        std::vector<Row> rows = TableParser::Parse<Row>(m_tableName());
        m_items.clear();
        m_itemsByKey.clear();
        for (Row& parsed : rows) {
            Row* row = &m_storage.emplace_back(std::move(parsed));
            m_items.push_back(row);
            if (const int key = row->Key(); key != 0) {
                m_itemsByKey[key] = row;
            }
        }
        m_inited = true;
    }

    /// The last row with that key, or null.
    Row* GetItem(int key) const {
        const auto found = m_itemsByKey.find(key);
        return found == m_itemsByKey.end() ? nullptr : found->second;
    }
    bool ContainsItem(int key) const { return m_itemsByKey.contains(key); }

    /// In table order, keyless rows included.
    const Rows& GetAllItem() const { return m_items; }
    int GetAllCount() const { return static_cast<int>(m_items.size()); }

    /// The rows that pass `test(const Row&)`, in table order.
    Rows Where(auto test) const { return Where(m_items, test); }

protected:
    /// A manager that derives from another names its own table.
    explicit TableManager(std::string (*tableName)() = Manager::TableName) : m_tableName(tableName) { Init(); }

    static Rows Where(const Rows& rows, auto test) {
        Rows passed;
        std::ranges::copy_if(rows, std::back_inserter(passed), [&](Row* row) { return std::invoke(test, *row); });
        return passed;
    }

    static Row* First(const Rows& rows, auto test) {
        const auto found = std::ranges::find_if(rows, [&](Row* row) { return std::invoke(test, *row); });
        return found == rows.end() ? nullptr : *found;
    }

private:
    std::string (*m_tableName)();
    std::deque<Row> m_storage;
    Rows m_items;
    std::unordered_map<int, Row*> m_itemsByKey;
    bool m_inited = false;
};

}  // namespace ZorvikFramework
