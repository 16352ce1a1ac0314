/*
 * Reads and writes the settings table of one SQLite database. The constructor opens and prepares
 * it, ReadAll checks it and returns its rows, and Write applies a batch in one transaction.
 * Results that pass through Check turn into an Error that also tells whether the database was
 * busy. Until ReadAll has succeeded, closing leaves the write-ahead log unmerged.
 */
#include "Engine/Storage/SettingsFile.h"

#include <sqlite3.h>

namespace Engine {
namespace {

// ROW and DONE are how sqlite3_step reports success, so they pass like OK.
void Check(sqlite3* database, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw SettingsFile::Error(sqlite3_errmsg(database), result == SQLITE_BUSY);
}

}  // namespace

class SettingsFile::Statement {
public:
    Statement(sqlite3* database, const char* sql) : m_database(database) {
        // On an error SQLite leaves the statement null, so nothing leaks although the destructor
        // will not run.
        Check(database, sqlite3_prepare_v2(database, sql, -1, &m_statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_statement); }

    // Parameters are counted from 1, the columns below from 0.
    void Bind(int index, std::int64_t value) { sqlite3_bind_int64(m_statement, index, value); }
    void Bind(int index, double value) { sqlite3_bind_double(m_statement, index, value); }
    void Bind(int index, const std::string& value) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the string need not outlive the
        // call.
        sqlite3_bind_text64(m_statement, index, value.c_str(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }

    /// True while there is a row to read.
    bool Step() {
        const int result = sqlite3_step(m_statement);
        Check(m_database, result);
        return result == SQLITE_ROW;
    }

    std::string TextAt(int column) {
        // The text is fetched before its length, because fetching may convert the value and the
        // length must be that of the converted form.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return text ? std::string(text, sqlite3_column_bytes(m_statement, column)) : std::string();
    }

    // Nulls and blobs give no value; ReadAll skips such rows and leaves them in the file.
    std::optional<Settings::Value> ValueAt(int column) {
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(m_statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(m_statement, column);
        case SQLITE_TEXT: return TextAt(column);
        default: return std::nullopt;
        }
    }

private:
    sqlite3* m_database;
    sqlite3_stmt* m_statement = nullptr;
};

SettingsFile::SettingsFile(const std::filesystem::path& path, Access access) : m_database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(path.c_str(), &database);
    // SQLite may hand out a connection even when opening fails, so it is owned before Check can
    // throw.
    m_database.reset(database);
    Check(database, result);

    // Closing a damaged file must not fold its log into it: both are kept as they were found.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Has to precede the first use of WAL, or SQLite would already have set up shared memory.
    if (access == Access::Exclusive)
        Execute("PRAGMA locking_mode = EXCLUSIVE");
    Execute("PRAGMA journal_mode = WAL");
    // In WAL mode a power cut can then cost the latest commits but does not corrupt the database.
    Execute("PRAGMA synchronous = NORMAL");
    // The value column has no type, so integers, reals and text come back as they were stored.
    Execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
}

SettingsFile::Values SettingsFile::ReadAll() {
    // A torn index would let every row be read and then refuse every write.
    if (Statement check(m_database.get(), "PRAGMA integrity_check(1)"); check.Step() && check.TextAt(0) != "ok")
        throw Error(check.TextAt(0).c_str(), false);

    Values values;
    Statement rows(m_database.get(), "SELECT key, value FROM settings");
    while (rows.Step()) {
        if (auto value = rows.ValueAt(1))
            values.emplace(rows.TextAt(0), std::move(*value));
    }
    sqlite3_db_config(m_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return values;
}

void SettingsFile::Write(const Changes& changes) {
    try {
        // Takes the write lock at once, so a busy database is noticed before any change is made.
        Execute("BEGIN IMMEDIATE");
        for (const auto& [key, value] : changes) {
            Statement write(m_database.get(),
                            value ? "REPLACE INTO settings VALUES (?, ?)" : "DELETE FROM settings WHERE key = ?");
            write.Bind(1, key);
            if (value)
                std::visit([&](const auto& content) { write.Bind(2, content); }, *value);
            write.Step();
        }
        Execute("COMMIT");
    } catch (const Error&) {
        // Called without Check: if BEGIN itself failed there is nothing to roll back, and that
        // second error must not replace the first.
        sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SettingsFile::Execute(const char* sql) {
    Check(m_database.get(), sqlite3_exec(m_database.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace Engine
