// The settings table's one shape and the checks a store file passes before it is used: the whole
// file's integrity, and a table that rows can be written to and read back from.
#pragma once

struct sqlite3;

namespace engine::storeschema {

/// The table every store file holds.
inline constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL,"
    " value INTEGER NOT NULL)";

/// SQLITE_OK when PRAGMA integrity_check answers exactly "ok", SQLITE_CORRUPT when it finds
/// damage, else the error that stopped it (a file that is not a database gives SQLITE_NOTADB).
int checkIntegrity(sqlite3* db);

/// Rebuilds every index from its table (an index that lost rows reads keys as absent, and writes
/// then add second rows); SQLITE_OK when the file is whole afterwards.
int rebuildIndexes(sqlite3* db);

/// What the table in a file looks like.
enum class Shape { Missing, Right, Mendable, Foreign };
/// Reads the table's columns; Mendable when it has key, type and value columns of other types
/// (a value column of TEXT stores every number as text, which no read takes).
Shape shapeOf(sqlite3* db);

/// Rebuilds a Mendable table in the right shape inside one transaction, keeping every row whose
/// value is a whole number (as a number or as its text). SQLITE_OK, or the error (rolled back).
int mend(sqlite3* db);

}  // namespace engine::storeschema
