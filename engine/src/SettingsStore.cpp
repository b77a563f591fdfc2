// The saved-progress store on SQLite. One table, settings(key, type, value). Open loads every row
// into memory; reads look only there. Writes update memory at once and wait in a pending set until
// flush(), which upserts only the keys this process changed inside one immediate transaction.
// Every statement is a fixed, prepared text with bound parameters. A file that will not open or
// fails its integrity check is renamed aside.
#include "engine/SettingsStore.h"

#include "engine/Log.h"
#include "StoreLock.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Another program holding the file is waited for this long per attempt, then reported.
constexpr int kBusyTimeoutMs = 300;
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

bool isBusy(int rc) {
    const int primary = rc & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

int saturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

std::string folderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace

SettingsStore::SettingsStore(std::string path, Lock lock) : path_(std::move(path)) {
    std::error_code ec;
    if (const fs::path parent = fs::path(path_).parent_path(); !parent.empty()) fs::create_directories(parent, ec);
    if (lock == Lock::Take) lock_ = std::make_unique<StoreLock>(path_ + ".lock");
    if (lock == Lock::HeldElsewhere || (lock_ && lock_->result() == StoreLock::Result::HeldByAnother)) {
        fail(Health::AnotherWriter, "Another copy is already running on the saved progress in " + folderOf(path_) +
                                        ". This copy shows it but will not save.");
        openReadOnly();
        return;
    }
    int rc = openWithRetries();
    if (rc != SQLITE_OK && isDamaged(rc)) {
        const std::string reason = sqlite3_errstr(rc);
        close();
        values_.clear();
        moveAside(reason.c_str());
        rc = openWithRetries();
    }
    if (rc == SQLITE_OK) {
        if (sqlite3_db_readonly(db_, "main") == 1) {
            fail(Health::Unusable, "The saved progress in " + folderOf(path_) + " cannot be written. This run will not save.");
        }
        return;
    }
    close();
    // Busy or not permitted: the file may be fine, so it is left alone, shown if it can be read,
    // and this run saves nothing.
    if (isBusy(rc)) {
        fail(Health::Busy, "The saved progress in " + folderOf(path_) +
                               " is locked by another program. It is shown as far as it can be read, but this run will not save.");
    } else {
        fail(Health::Unusable, "The saved progress in " + folderOf(path_) + " cannot be used (" + sqlite3_errstr(rc) +
                                   "). This run will not save.");
    }
    openReadOnly();
}

SettingsStore::~SettingsStore() { close(); }

void SettingsStore::fail(Health health, const std::string& problem) {
    if (health != Health::Saving) health_ = health;
    if (!problem_.empty()) return;
    problem_ = problem;
    log("settings store %s: %s", path_.c_str(), problem.c_str());
}

int SettingsStore::open(bool readOnly) {
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if ((rc = quickCheck(db_)) != SQLITE_OK) return rc;
    if (!readOnly) {
        // A rollback journal with full syncs: a committed flush is on disk before COMMIT returns.
        if ((rc = run(db_, "PRAGMA journal_mode = DELETE")) != SQLITE_OK) return rc;
        if ((rc = run(db_, "PRAGMA synchronous = FULL")) != SQLITE_OK) return rc;
        if ((rc = run(db_, kSchema)) != SQLITE_OK) return rc;
    }
    for (auto [sql, stmt] : {std::pair{kSelect, &select_}, std::pair{kUpsert, &upsert_}, std::pair{kList, &list_}}) {
        if (readOnly && stmt == &upsert_) continue;
        if ((rc = sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr)) != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

void SettingsStore::openReadOnly() {
    std::error_code ec;
    if (fs::exists(path_, ec) && open(true) == SQLITE_OK && loadAll() != SQLITE_OK) {
        log("settings store %s could not be read whole: %s", path_.c_str(), sqlite3_errmsg(db_));
    }
    close();
}

// Opens and reads the whole store; a busy file is tried a few times (each waits the busy timeout).
int SettingsStore::openWithRetries() {
    constexpr int kAttempts = 3;
    int rc = SQLITE_BUSY;
    for (int attempt = 0; attempt < kAttempts && isBusy(rc); ++attempt) {
        if (attempt > 0) close();
        rc = open(false);
        if (rc == SQLITE_OK) rc = loadAll();
    }
    return rc;
}

void SettingsStore::close() {
    for (sqlite3_stmt** stmt : {&select_, &upsert_, &list_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_ != nullptr) sqlite3_close(db_);
    db_ = nullptr;
}

int SettingsStore::loadAll() {
    if (list_ == nullptr) return SQLITE_MISUSE;
    StatementReset reset{list_};
    std::map<std::string, Value> loaded;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(list_)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(list_, 0));
        if (text == nullptr) continue;
        const std::string key(text, static_cast<size_t>(sqlite3_column_bytes(list_, 0)));
        if (auto value = decodeRow(list_, 1)) loaded[key] = *value;
    }
    // A read cut short (busy) keeps what it got; the caller decides whether to try again.
    for (auto& [key, value] : loaded) values_.try_emplace(key, value);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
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

std::optional<SettingsStore::Value> SettingsStore::decodeRow(sqlite3_stmt* row, int first) const {
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(row, first));
    const std::string_view typeName = type != nullptr ? type : "";
    if (typeName != kTypeBool && typeName != kTypeInt) return Value{false, 0, "has an unknown type"};
    if (sqlite3_column_type(row, first + 1) != SQLITE_INTEGER) return Value{false, 0, "holds a value that is not an integer"};
    const sqlite3_int64 value = sqlite3_column_int64(row, first + 1);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return Value{false, 0, "holds a value out of range"};
    }
    return Value{typeName == kTypeBool, static_cast<int>(value), nullptr};
}

bool SettingsStore::getBool(const std::string& key, bool fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (it->second.unreadable != nullptr) {
        reportOnce(key, it->second.unreadable);
        return fallback;
    }
    if (!it->second.isBool) {
        reportOnce(key, "is an int, read as a bool");
        return fallback;
    }
    return it->second.value != 0;
}

int SettingsStore::getInt(const std::string& key, int fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (it->second.unreadable != nullptr) {
        reportOnce(key, it->second.unreadable);
        return fallback;
    }
    if (it->second.isBool) {
        reportOnce(key, "is a bool, read as an int");
        return fallback;
    }
    return it->second.value;
}

void SettingsStore::setBool(const std::string& key, bool value) {
    values_[key] = pending_[key] = Value{true, value ? 1 : 0, nullptr};
    pendingAdds_.erase(key);
    reported_.erase(key);
}

void SettingsStore::setInt(const std::string& key, int value) {
    values_[key] = pending_[key] = Value{false, value, nullptr};
    pendingAdds_.erase(key);
    reported_.erase(key);
}

bool SettingsStore::writeOne(const std::string& key, const Value& value) {
    StatementReset reset{upsert_};
    const bool ok = bindText(upsert_, 1, key) && bindText(upsert_, 2, value.isBool ? kTypeBool : kTypeInt) &&
                    sqlite3_bind_int64(upsert_, 3, value.value) == SQLITE_OK && sqlite3_step(upsert_) == SQLITE_DONE;
    if (!ok) log("settings store write of \"%s\" failed: %s", key.c_str(), sqlite3_errmsg(db_));
    return ok;
}

std::optional<int> SettingsStore::storedInt(const std::string& key) {
    StatementReset reset{select_};
    if (!bindText(select_, 1, key)) return std::nullopt;
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_DONE) return 0;
    if (rc != SQLITE_ROW) return std::nullopt;
    const auto value = decodeRow(select_, 0);
    // A row that is not a readable int counts as 0, as every read of it does.
    if (!value || value->unreadable != nullptr || value->isBool) return 0;
    return value->value;
}

// The plain writes first, then each addition on the value stored at this moment.
bool SettingsStore::writePending(std::map<std::string, int>& added) {
    for (const auto& [key, change] : pending_) {
        if (!writeOne(key, change)) return false;
    }
    for (const auto& [key, delta] : pendingAdds_) {
        const auto before = storedInt(key);
        if (!before) return false;
        const int total = saturatingAdd(*before, delta);
        if (!writeOne(key, Value{false, total, nullptr})) return false;
        added[key] = total;
    }
    return true;
}

void SettingsStore::couldNotWrite(const char* step) {
    log("settings store %s: %s; the changes stay pending", step, sqlite3_errmsg(db_));
    fail(Health::Saving, "The saved progress in " + folderOf(path_) + " could not be written (" + sqlite3_errmsg(db_) + ").");
}

bool SettingsStore::commit() {
    if (!canWrite() || (pending_.empty() && pendingAdds_.empty())) return false;
    // IMMEDIATE takes the write lock up front, so a second process waits (busy timeout) instead of failing mid-way.
    if (run(db_, "BEGIN IMMEDIATE") != SQLITE_OK) {
        couldNotWrite("flush could not start");
        return false;
    }
    std::map<std::string, int> added;
    if (!writePending(added)) {
        couldNotWrite("flush failed");
        run(db_, "ROLLBACK");
        return false;
    }
    if (run(db_, "COMMIT") != SQLITE_OK) {
        couldNotWrite("flush could not commit");
        run(db_, "ROLLBACK");
        return false;
    }
    // The stored totals may hold other writers' additions too: memory takes them.
    for (const auto& [key, total] : added) values_[key] = Value{false, total, nullptr};
    pending_.clear();
    pendingAdds_.clear();
    return true;
}

void SettingsStore::flush() { commit(); }

int SettingsStore::addInt(const std::string& key, int delta) {
    // Until it reaches the file the addition waits as an addition, never as a total: a later
    // flush applies it to whatever is stored then, so nobody's score is overwritten.
    const auto it = pendingAdds_.find(key);
    pendingAdds_[key] = saturatingAdd(it != pendingAdds_.end() ? it->second : 0, delta);
    // This run's own view until the file answers (a bool or bad row counts as 0, as stored).
    const auto current = values_.find(key);
    const int before = current != values_.end() && current->second.unreadable == nullptr && !current->second.isBool
                           ? current->second.value
                           : 0;
    values_[key] = Value{false, saturatingAdd(before, delta), nullptr};
    reported_.erase(key);
    commit();
    return values_[key].value;
}

std::vector<SettingsStore::Entry> SettingsStore::entries() const {
    std::vector<Entry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        if (value.unreadable == nullptr) out.push_back(Entry{key, value.isBool, value.value});
    }
    return out;
}

std::string SettingsStore::defaultPath(const std::string& program) {
    if (program.empty()) return "settings.db";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules: a relative path there is not meant and is ignored, as an empty one is.
    if (xdg != nullptr && xdg[0] == '/') return (fs::path(xdg) / program / "settings.db").string();
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return (fs::path(home) / ".local" / "share" / program / "settings.db").string();
    return "settings.db";
}

}  // namespace engine
