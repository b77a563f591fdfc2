// The saved-progress store on SQLite. One table, settings(key, type, value). Writes wait in
// memory until flush(), which upserts only the keys this process changed inside one immediate
// transaction; reads look at those pending writes first and otherwise read the file, so values
// flushed by another process are seen. Every statement is a fixed, prepared text with bound
// parameters. A file that will not open or fails its integrity check is renamed aside.
#include "engine/SettingsStore.h"

#include "engine/Log.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kBusyTimeoutMs = 10000;
constexpr const char* kTypeBool = "bool";
constexpr const char* kTypeInt = "int";

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL,"
    " value INTEGER NOT NULL)";
constexpr const char* kSelect = "SELECT type, value FROM settings WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kList = "SELECT key, type, value FROM settings ORDER BY key";

// Resets a statement on scope exit so its read lock is never held between calls.
struct StatementReset {
    sqlite3_stmt* stmt;
    ~StatementReset() {
        if (stmt != nullptr) {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        }
    }
};

bool bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    return sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

// Runs fixed SQL without results worth reading; the SQLite result code.
int run(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// SQLITE_OK when PRAGMA quick_check answers exactly "ok", SQLITE_CORRUPT when it finds damage,
// else the error that stopped it (a file that is not a database gives SQLITE_NOTADB).
int quickCheck(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            const bool ok = text != nullptr && std::string_view(text) == "ok" && sqlite3_step(stmt) == SQLITE_DONE;
            rc = ok ? SQLITE_OK : SQLITE_CORRUPT;
        }
    }
    sqlite3_finalize(stmt);
    return rc;
}

// Errors that mean the file itself is broken or not ours (a table of another shape gives
// SQLITE_ERROR), as opposed to busy, locked or not permitted.
bool isDamaged(int rc) {
    const int primary = rc & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR || primary == SQLITE_FORMAT;
}

}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
    const fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        fs::create_directories(parent, ec);
    }
    int rc = open();
    if (rc == SQLITE_OK) return;
    const std::string reason = sqlite3_errstr(rc);
    close();
    if (isDamaged(rc)) {
        moveAside(reason.c_str());
        rc = open();
        if (rc == SQLITE_OK) return;
        close();
    }
    // Busy or not permitted: the file may be fine, so it is left alone and this run saves nothing.
    log("settings store %s cannot be used (%s); progress of this run will not be saved", path_.c_str(), sqlite3_errstr(rc));
}

SettingsStore::~SettingsStore() { close(); }

int SettingsStore::open() {
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if ((rc = quickCheck(db_)) != SQLITE_OK) return rc;
    // A rollback journal with full syncs: a committed flush is on disk before COMMIT returns.
    if ((rc = run(db_, "PRAGMA journal_mode = DELETE")) != SQLITE_OK) return rc;
    if ((rc = run(db_, "PRAGMA synchronous = FULL")) != SQLITE_OK) return rc;
    if ((rc = run(db_, kSchema)) != SQLITE_OK) return rc;
    for (auto [sql, stmt] : {std::pair{kSelect, &select_}, std::pair{kUpsert, &upsert_}, std::pair{kList, &list_}}) {
        if ((rc = sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr)) != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

void SettingsStore::close() {
    for (sqlite3_stmt** stmt : {&select_, &upsert_, &list_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_ != nullptr) sqlite3_close(db_);
    db_ = nullptr;
}

void SettingsStore::moveAside(const char* reason) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        const std::string target = path_ + ".corrupt-" + std::to_string(n);
        if (fs::exists(target, ec) || fs::exists(target + "-journal", ec)) continue;
        fs::rename(path_, target, ec);
        if (ec) {
            log("settings store %s is unreadable and could not be moved aside (%s)", path_.c_str(), ec.message().c_str());
            return;
        }
        // A leftover journal belongs to the broken file; left in place it would be replayed into the new one.
        if (fs::exists(path_ + "-journal", ec)) fs::rename(path_ + "-journal", target + "-journal", ec);
        recovered_ = true;
        log("settings store %s was unreadable (%s); moved it to %s and started a fresh store", path_.c_str(), reason,
            target.c_str());
        return;
    }
    log("settings store %s is unreadable and no free name was found to move it aside", path_.c_str());
}

void SettingsStore::reportOnce(const std::string& key, const char* what) const {
    if (reported_.insert(key).second) log("settings key \"%s\" %s; reading the default", key.c_str(), what);
}

std::optional<SettingsStore::Entry> SettingsStore::decodeRow(sqlite3_stmt* row, int first, const std::string& key) const {
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(row, first));
    const std::string_view typeName = type != nullptr ? type : "";
    if (typeName != kTypeBool && typeName != kTypeInt) {
        reportOnce(key, "has an unknown type");
        return std::nullopt;
    }
    if (sqlite3_column_type(row, first + 1) != SQLITE_INTEGER) {
        reportOnce(key, "holds a value that is not an integer");
        return std::nullopt;
    }
    const sqlite3_int64 value = sqlite3_column_int64(row, first + 1);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        reportOnce(key, "holds a value out of range");
        return std::nullopt;
    }
    return Entry{key, typeName == kTypeBool, static_cast<int>(value)};
}

std::optional<SettingsStore::Entry> SettingsStore::readStored(const std::string& key) const {
    if (select_ == nullptr) return std::nullopt;
    StatementReset reset{select_};
    if (!bindText(select_, 1, key)) return std::nullopt;
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) return decodeRow(select_, 0, key);
    if (rc != SQLITE_DONE) log("settings store read of \"%s\" failed: %s", key.c_str(), sqlite3_errmsg(db_));
    return std::nullopt;
}

bool SettingsStore::getBool(const std::string& key, bool fallback) const {
    if (const auto it = pending_.find(key); it != pending_.end()) {
        if (it->second.isBool) return it->second.value != 0;
        reportOnce(key, "is an int, read as a bool");
        return fallback;
    }
    const auto stored = readStored(key);
    if (!stored) return fallback;
    if (!stored->isBool) {
        reportOnce(key, "is an int, read as a bool");
        return fallback;
    }
    return stored->value != 0;
}

int SettingsStore::getInt(const std::string& key, int fallback) const {
    if (const auto it = pending_.find(key); it != pending_.end()) {
        if (!it->second.isBool) return it->second.value;
        reportOnce(key, "is a bool, read as an int");
        return fallback;
    }
    const auto stored = readStored(key);
    if (!stored) return fallback;
    if (stored->isBool) {
        reportOnce(key, "is a bool, read as an int");
        return fallback;
    }
    return stored->value;
}

void SettingsStore::setBool(const std::string& key, bool value) {
    pending_[key] = Pending{true, value ? 1 : 0};
    reported_.erase(key);
}

void SettingsStore::setInt(const std::string& key, int value) {
    pending_[key] = Pending{false, value};
    reported_.erase(key);
}

void SettingsStore::flush() {
    if (pending_.empty() || db_ == nullptr) return;
    // IMMEDIATE takes the write lock up front, so a second process waits (busy timeout) instead of failing mid-way.
    if (run(db_, "BEGIN IMMEDIATE") != SQLITE_OK) {
        log("settings store flush could not start: %s; the changes stay pending", sqlite3_errmsg(db_));
        return;
    }
    for (const auto& [key, change] : pending_) {
        StatementReset reset{upsert_};
        const bool ok = bindText(upsert_, 1, key) && bindText(upsert_, 2, change.isBool ? kTypeBool : kTypeInt) &&
                        sqlite3_bind_int64(upsert_, 3, change.value) == SQLITE_OK && sqlite3_step(upsert_) == SQLITE_DONE;
        if (!ok) {
            log("settings store flush failed on \"%s\": %s; the changes stay pending", key.c_str(), sqlite3_errmsg(db_));
            run(db_, "ROLLBACK");
            return;
        }
    }
    if (run(db_, "COMMIT") != SQLITE_OK) {
        log("settings store flush could not commit: %s; the changes stay pending", sqlite3_errmsg(db_));
        run(db_, "ROLLBACK");
        return;
    }
    pending_.clear();
}

std::vector<SettingsStore::Entry> SettingsStore::entries() const {
    std::map<std::string, Entry> merged;
    if (list_ != nullptr) {
        StatementReset reset{list_};
        while (sqlite3_step(list_) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(list_, 0));
            if (text == nullptr) continue;
            const std::string key(text, static_cast<size_t>(sqlite3_column_bytes(list_, 0)));
            if (auto entry = decodeRow(list_, 1, key)) merged[key] = *entry;
        }
    }
    for (const auto& [key, change] : pending_) merged[key] = Entry{key, change.isBool, change.value};
    std::vector<Entry> out;
    out.reserve(merged.size());
    for (auto& [key, entry] : merged) out.push_back(std::move(entry));
    return out;
}

std::string SettingsStore::defaultPath(const std::string& program) {
    if (program.empty()) return "settings.db";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] != '\0') return (fs::path(xdg) / program / "settings.db").string();
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return (fs::path(home) / ".local" / "share" / program / "settings.db").string();
    return "settings.db";
}

}  // namespace engine
