/*
 * Judges and repairs the settings database over a connection that the caller opens and closes; no
 * state is kept between calls. Damage and layout are separate questions: the integrity functions
 * look at the whole file and answer with SQLite result codes, while shapeOf reads just the schema
 * and sorts the table into a Shape. mend doesn't look at the shape itself, so it should run only
 * after shapeOf has answered Mendable, which establishes that the three columns it selects exist.
 */
#include "StoreSchema.h"

#include <sqlite3.h>

#include <map>
#include <string>
#include <string_view>

namespace engine::storeschema {

namespace {

int run(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Folds ASCII letters only, whatever the locale, because SQLite treats "Key" and "key" as the same
// column name.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

struct Column {
    std::string type;
    bool primaryKey = false;
};

}  // namespace

int checkIntegrity(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    // integrity_check, not quick_check: only the full check sees an index that lost its rows.
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            // Damage is reported as rows of text, not as a failing step, so a sound file is one
            // "ok" row with nothing after it.
            const bool ok = text != nullptr && std::string_view(text) == "ok" && sqlite3_step(stmt) == SQLITE_DONE;
            rc = ok ? SQLITE_OK : SQLITE_CORRUPT;
        }
    }
    sqlite3_finalize(stmt);
    return rc;
}

// A REINDEX that succeeds proves nothing about the rest of the file, hence the full check after
// it.
int rebuildIndexes(sqlite3* db) {
    const int rc = run(db, "REINDEX");
    return rc == SQLITE_OK ? checkIntegrity(db) : rc;
}

Shape shapeOf(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    std::map<std::string, Column> columns;
    bool table = false;
    if (sqlite3_prepare_v2(db, "SELECT type FROM sqlite_master WHERE name = 'settings'", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (kind == nullptr || std::string_view(kind) != "table") {
            sqlite3_finalize(stmt);
            return Shape::Foreign;  // a view or an index of that name
        }
        table = true;
    }
    sqlite3_finalize(stmt);
    if (!table) return Shape::Missing;
    stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info('settings')", -1, &stmt, nullptr) != SQLITE_OK) {
        return Shape::Foreign;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        // pk is the column's 1-based place in the primary key, and 0 outside it.
        if (name != nullptr) columns[lower(name)] = Column{lower(type != nullptr ? type : ""), sqlite3_column_int(stmt, 2) == 1};
    }
    sqlite3_finalize(stmt);
    // Rows of the same three columns are worth keeping; a table of any other kind is not ours.
    if (columns.count("key") == 0 || columns.count("type") == 0 || columns.count("value") == 0) return Shape::Foreign;
    // An extra column makes the size 4 and so the table Mendable; mend then copies just these
    // three and the extra one is lost.
    const bool right = columns.size() == 3 && columns["key"].type == "text" && columns["key"].primaryKey &&
                       columns["type"].type == "text" && columns["value"].type == "integer";
    return right ? Shape::Right : Shape::Mendable;
}

int mend(sqlite3* db) {
    // IMMEDIATE takes the write lock now, so a busy file fails here, before any step has run.
    int rc = run(db, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return rc;
    // The old table is dropped only once its rows are copied. In the text test '42' casts to 42
    // and back to '42', so it is kept; '042' comes back as '42' and '4.5' as '4', so both are left
    // out.
    const char* steps[] = {
        "CREATE TABLE settings_mended ("
        " key TEXT PRIMARY KEY NOT NULL,"
        " type TEXT NOT NULL,"
        " value INTEGER NOT NULL)",
        // Whole numbers only, as numbers or as their exact text; the last row of a key wins.
        "INSERT OR REPLACE INTO settings_mended (key, type, value)"
        " SELECT CAST(key AS TEXT), type, CAST(value AS INTEGER) FROM settings"
        " WHERE key IS NOT NULL AND type IN ('bool', 'int')"
        " AND (typeof(value) = 'integer'"
        "  OR (typeof(value) = 'text' AND CAST(CAST(value AS INTEGER) AS TEXT) = value))",
        "DROP TABLE settings",
        "ALTER TABLE settings_mended RENAME TO settings",
    };
    for (const char* sql : steps) {
        if ((rc = run(db, sql)) != SQLITE_OK) {
            run(db, "ROLLBACK");
            return rc;
        }
    }
    rc = run(db, "COMMIT");
    // A COMMIT refused as busy leaves the transaction open, and the connection would stay inside
    // it without this.
    if (rc != SQLITE_OK) run(db, "ROLLBACK");
    return rc;
}

}  // namespace engine::storeschema
