// The saved-progress store on SQLite. One table, settings(key, type, value). Open loads every row
// into memory; reads look only there. Writes update memory at once and wait in a pending set until
// flush(), which upserts only the keys this process changed inside one immediate transaction.
// Every statement is a fixed, prepared text with bound parameters. A file that will not open,
// fails its integrity check or holds a table that cannot be mended is renamed aside.
#include "engine/SettingsStore.h"

#include "engine/Log.h"
#include "StoreCheckpoint.h"
#include "StoreLock.h"
#include "StoreSchema.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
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
// A copy that only shows the progress reads it through another copy's flushes: up to ~3 s.
constexpr int kReadAttempts = 10;
// Unsaved changes (and a folder another copy held) are tried again this often, in real seconds.
constexpr double kRetrySeconds = 2.0;
constexpr const char* kTypeBool = "bool";
constexpr const char* kTypeInt = "int";

constexpr const char* kSelect = "SELECT type, value FROM settings WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kList = "SELECT key, type, value FROM settings ORDER BY key";
// The marks of hand-overs taken over, one row each, beside the values in the same file.
constexpr const char* kCreateMarks = "CREATE TABLE IF NOT EXISTS handed_over (id TEXT PRIMARY KEY NOT NULL)";
constexpr const char* kFindMark = "SELECT 1 FROM handed_over WHERE id = ?1";
constexpr const char* kAddMark = "INSERT INTO handed_over (id) VALUES (?1)";
constexpr const char* kDropMark = "DELETE FROM handed_over WHERE id = ?1";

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

// Runs fixed SQL with one text parameter, one step: SQLITE_ROW when it found a row, SQLITE_DONE, or the error.
int runWith(sqlite3* db, const char* sql, std::string_view text) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = bindText(stmt, 1, text) ? sqlite3_step(stmt) : SQLITE_MISUSE;
    sqlite3_finalize(stmt);
    return rc;
}

bool isLink(const std::string& path) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(path, ec));
}

// True when something (a file or a link, dangling or not) has this name.
bool taken(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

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

SettingsStore::SettingsStore(std::string path, Lock lock) : path_(std::move(path)), lockMode_(lock) {
    std::error_code ec;
    if (const fs::path parent = fs::path(path_).parent_path(); !parent.empty()) fs::create_directories(parent, ec);
    refuseLinks();
    if (lock == Lock::Take) lock_ = std::make_unique<StoreLock>(path_ + ".lock");
    if (lock == Lock::HeldElsewhere || (lock_ && lock_->result() != StoreLock::Result::Taken)) {
        const bool another = lock_ == nullptr || lock_->result() == StoreLock::Result::HeldByAnother;
        std::string problem = another ? "Another copy is already running on the saved progress in " + folder() + "."
                                      : "The saved progress in " + folder() + " could not be locked for this copy (" +
                                            lock_->reason() + ").";
        // Shown as saved, or said plainly that it could not be: never zeros passed off as progress.
        problem += readForShow() ? " This copy shows it and keeps what is earned here until it can save."
                                 : " It could not be read just now, so this copy starts from nothing and keeps what is earned here until it can save.";
        fail(another ? Health::AnotherWriter : Health::NoLock, problem);
        lock_.reset();
        return;
    }
    const int rc = openAsWriter();
    if (rc == SQLITE_OK) {
        writer_ = true;
        return;
    }
    // Busy, not permitted or read-only: the file may be fine, so it is left alone, shown if it can
    // be read, and this run's changes wait to be tried again.
    if (isBusy(rc)) {
        fail(Health::Busy, "The saved progress in " + folder() +
                               " is locked by another program. It is shown as far as it can be read; saving is tried again.");
    } else {
        fail(Health::Unusable, "The saved progress in " + folder() + " cannot be written (" + sqlite3_errstr(rc) +
                                   "). It is shown as far as it can be read; saving is tried again.");
    }
    readForShow();
}

SettingsStore::~SettingsStore() {
    land(true);
    finish();
    close();
}

std::string SettingsStore::folder() const { return folderOf(path_); }

void SettingsStore::fail(Health health, const std::string& problem) {
    health_ = health;
    if (problem_ == problem) return;
    problem_ = problem;
    log("settings store %s: %s", path_.c_str(), problem.c_str());
}

void SettingsStore::recover() {
    if (health_ == Health::Saving && problem_.empty()) return;
    health_ = Health::Saving;
    problem_.clear();
    log("settings store %s: saving again", path_.c_str());
}

// A link in the store's place is not followed: the file it names may be anyone's. The link is
// moved aside like a damaged file (a journal, log or its index that is a link is simply removed:
// none of ours is).
void SettingsStore::refuseLinks() {
    std::error_code ec;
    for (const char* side : {"-journal", "-wal", "-shm"}) {
        if (!isLink(path_ + side)) continue;
        fs::remove(path_ + side, ec);
        log("settings store %s: its %s file was a symbolic link; removed the link", path_.c_str(), side + 1);
    }
    if (isLink(path_)) moveAside("it is a symbolic link");
}

int SettingsStore::open(bool readOnly, bool mayMend) {
    const int rc = openFile(readOnly, mayMend, false);
    if ((rc & 0xFF) != SQLITE_IOERR) return rc;
    // A file with a write-ahead log wants room beside it for the log's index: where there is none
    // (a full disk), it is opened holding the file alone, the index in memory, so that the
    // progress still shows and saving fails (and is tried again) as it would without the log.
    // Other copies cannot read it meanwhile; they say so.
    close();
    const int again = openFile(readOnly, mayMend, true);
    alone_ = again == SQLITE_OK;
    return again;
}

int SettingsStore::openFile(bool readOnly, bool mayMend, bool alone) {
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (alone && (rc = run(db_, "PRAGMA locking_mode = EXCLUSIVE")) != SQLITE_OK) return rc;
    if ((rc = storeschema::checkIntegrity(db_)) != SQLITE_OK) {
        // Damage in an index alone is mended from the table, which still holds every row.
        if (readOnly || !mayMend || (rc & 0xFF) != SQLITE_CORRUPT || storeschema::rebuildIndexes(db_) != SQLITE_OK) return rc;
        log("settings store %s: an index did not match its table; rebuilt it", path_.c_str());
    }
    if (!readOnly) {
        if (sqlite3_db_readonly(db_, "main") == 1) return SQLITE_READONLY;
        if ((rc = chooseJournal(alone)) != SQLITE_OK) return rc;
        switch (storeschema::shapeOf(db_)) {
            case storeschema::Shape::Missing:
                if ((rc = run(db_, storeschema::kCreate)) != SQLITE_OK) return rc;
                break;
            case storeschema::Shape::Right:
                break;
            case storeschema::Shape::Mendable:
                // Only the folder's writer rebuilds a table; a copy handing over leaves it be.
                if (!mayMend) return SQLITE_ERROR;
                if ((rc = storeschema::mend(db_)) != SQLITE_OK) return rc;
                log("settings store %s: its table had columns of other types; rebuilt it keeping every readable row", path_.c_str());
                break;
            case storeschema::Shape::Foreign:
                return SQLITE_ERROR;
        }
    }
    for (auto [sql, stmt] : {std::pair{kSelect, &select_}, std::pair{kUpsert, &upsert_}, std::pair{kList, &list_}}) {
        if (readOnly && stmt == &upsert_) continue;
        if ((rc = sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr)) != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

// Reads the saved values to show them, through other copies' flushes; false when that failed.
bool SettingsStore::readForShow() {
    std::error_code ec;
    close();
    if (!taken(path_)) return true;  // nothing saved yet
    int rc = SQLITE_BUSY;
    for (int attempt = 0; attempt < kReadAttempts && isBusy(rc); ++attempt) {
        close();
        std::map<std::string, Value> kept;
        kept.swap(values_);
        rc = open(true, false);
        if (rc == SQLITE_OK) rc = loadAll(true);
        if (rc != SQLITE_OK) values_.swap(kept);
    }
    if (rc != SQLITE_OK) log("settings store %s could not be read: %s", path_.c_str(), sqlite3_errstr(rc));
    close();
    return rc == SQLITE_OK;
}

// Opens for writing and reads the whole store; a damaged file (or a table that cannot be
// mended) is moved aside and a fresh store started.
int SettingsStore::openAsWriter() {
    int rc = openWithRetries(true);
    if (rc != SQLITE_OK && isDamaged(rc)) {
        const std::string reason = sqlite3_errstr(rc);
        close();
        moveAside(reason.c_str());
        rc = openWithRetries(true);
    }
    if (rc != SQLITE_OK) close();
    return rc;
}

// Opens and reads the whole store; a busy file is tried a few times (each waits the busy timeout).
int SettingsStore::openWithRetries(bool mayMend) {
    constexpr int kAttempts = 3;
    int rc = SQLITE_BUSY;
    for (int attempt = 0; attempt < kAttempts && isBusy(rc); ++attempt) {
        close();
        rc = open(false, mayMend);
        if (rc == SQLITE_OK) rc = loadAll(true);
    }
    return rc;
}

// Desktop: a write-ahead log whose commits do not wait for the disk. A commit is in the log, with
// the system, when it returns: a killed process loses nothing; the worker's checkpoint makes it
// durable against a power cut a moment later (StoreCheckpoint.h), and the last connection's close
// folds the log into the file. Where the log cannot be had (the page's file system has no shared
// memory), a rollback journal with full syncs: a flush is on disk before COMMIT returns.
int SettingsStore::chooseJournal(bool alone) {
    int rc = SQLITE_OK;
    if (alone) {
        // Held alone for want of room: the log as it is, checkpointed by its commits (no second
        // connection can reach the file); a file without a log keeps its rollback journal.
        if ((rc = run(db_, "PRAGMA synchronous = FULL")) != SQLITE_OK) return rc;
        return SQLITE_OK;
    }
#if !defined(__EMSCRIPTEN__)
    sqlite3_stmt* stmt = nullptr;
    std::string mode;
    if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode = WAL", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
        if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) mode = text;
    }
    sqlite3_finalize(stmt);
    if (mode == "wal") {
        // Checkpoints only on the worker: an automatic one would wait for the disk in a commit.
        if ((rc = run(db_, "PRAGMA wal_autocheckpoint = 0")) != SQLITE_OK) return rc;
        if ((rc = run(db_, "PRAGMA synchronous = NORMAL")) != SQLITE_OK) return rc;
        checkpoint_ = std::make_unique<StoreCheckpoint>(path_);
        return SQLITE_OK;
    }
    log("settings store %s: no write-ahead log (%s); every flush waits for the disk", path_.c_str(),
        mode.empty() ? sqlite3_errmsg(db_) : mode.c_str());
#endif
    if ((rc = run(db_, "PRAGMA journal_mode = DELETE")) != SQLITE_OK) return rc;
    return run(db_, "PRAGMA synchronous = FULL");
}

// Saving works again after the file was held alone for want of room: it is closed (folding its
// log in) and opened as usual, for other copies to read it and the worker to checkpoint it.
void SettingsStore::shareAgain() {
    close();
    if (openAsWriter() != SQLITE_OK) writer_ = false;  // taken up again on the retry timer
}

bool SettingsStore::settleCheckpoints(double seconds) {
    land(true);
    return checkpoint_ == nullptr || checkpoint_->settle(seconds);
}

void SettingsStore::close() {
    // The worker's connection first: the store's own close is then the last, and folds the log in.
    checkpoint_.reset();
    alone_ = false;
    for (sqlite3_stmt** stmt : {&select_, &upsert_, &list_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_ != nullptr) sqlite3_close(db_);
    db_ = nullptr;
}

// The file's rows become the values shown; what this run changed since stays on top of them.
int SettingsStore::loadAll(bool replace) {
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
    if (rc != SQLITE_DONE) return rc;  // a read cut short (busy): the caller decides whether to try again
    if (!replace) {
        for (auto& [key, value] : loaded) values_.try_emplace(key, value);
        return SQLITE_OK;
    }
    for (const auto& [key, c] : pending_) {
        const auto it = loaded.find(key);
        const bool readable = it != loaded.end() && it->second.unreadable == nullptr;
        loaded[key] = Value{c.isBool, c.raise && readable ? std::max(it->second.value, c.value) : c.value, nullptr};
    }
    for (const auto& [key, delta] : pendingAdds_) {
        const auto it = loaded.find(key);
        const int before = it != loaded.end() && it->second.unreadable == nullptr && !it->second.isBool ? it->second.value : 0;
        loaded[key] = Value{false, saturatingAdd(before, delta), nullptr};
    }
    values_.swap(loaded);
    return SQLITE_OK;
}

void SettingsStore::moveAside(const char* reason) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        const std::string target = path_ + ".corrupt-" + std::to_string(n);
        if (taken(target) || taken(target + "-journal") || taken(target + "-wal")) continue;
        // A link is renamed itself: what it points to is left alone.
        fs::rename(path_, target, ec);
        if (ec) {
            log("settings store %s is unreadable and could not be moved aside (%s)", path_.c_str(), ec.message().c_str());
            return;
        }
        // A leftover journal or log belongs to the broken file; left in place it would be replayed
        // into the new one. The log's index is rebuilt from the log by whoever opens it.
        if (taken(path_ + "-journal")) fs::rename(path_ + "-journal", target + "-journal", ec);
        if (taken(path_ + "-wal")) fs::rename(path_ + "-wal", target + "-wal", ec);
        if (taken(path_ + "-shm")) fs::remove(path_ + "-shm", ec);
        recovered_ = true;
        values_.clear();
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

// A copy that does not own the file writes floors, never values: its plain writes were made
// without the file's current values, and handing them over must lower nothing.
void SettingsStore::change(const std::string& key, bool isBool, int value, bool raise) {
    raise = raise || !writer_;
    const auto it = pending_.find(key);
    if (raise && it != pending_.end() && it->second.isBool == isBool) value = std::max(value, it->second.value);
    const bool keepsSet = raise && it != pending_.end() && !it->second.raise && writer_;
    pending_[key] = Change{raise && !keepsSet, isBool, value};
    const auto shown = values_.find(key);
    const bool floorOnShown = raise && shown != values_.end() && shown->second.unreadable == nullptr && shown->second.isBool == isBool;
    values_[key] = Value{isBool, floorOnShown ? std::max(shown->second.value, value) : value, nullptr};
    pendingAdds_.erase(key);
    reported_.erase(key);
}

void SettingsStore::setBool(const std::string& key, bool value) { change(key, true, value ? 1 : 0, false); }

void SettingsStore::setInt(const std::string& key, int value) { change(key, false, value, false); }

bool SettingsStore::writeOne(const std::string& key, const Value& value, bool quiet) {
    StatementReset reset{upsert_};
    const bool ok = bindText(upsert_, 1, key) && bindText(upsert_, 2, value.isBool ? kTypeBool : kTypeInt) &&
                    sqlite3_bind_int64(upsert_, 3, value.value) == SQLITE_OK && sqlite3_step(upsert_) == SQLITE_DONE;
    // Said once: while writes fail they are tried again every few seconds.
    if (!ok && !quiet) log("settings store write of \"%s\" failed: %s", key.c_str(), sqlite3_errmsg(db_));
    return ok;
}

// The stored row (absent or unreadable: marked so), or nothing when the file did not answer.
std::optional<SettingsStore::Value> SettingsStore::stored(const std::string& key) {
    StatementReset reset{select_};
    if (!bindText(select_, 1, key)) return std::nullopt;
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_DONE) return Value{false, 0, "is absent"};
    if (rc != SQLITE_ROW) return std::nullopt;
    const auto value = decodeRow(select_, 0);
    if (!value) return Value{false, 0, "is unreadable"};
    return value;
}

// The plain writes first, then each floor and addition on the value stored at this moment.
bool SettingsStore::writePending(const std::map<std::string, Change>& changes, const std::map<std::string, int>& additions,
                                 std::map<std::string, Value>& merged, bool quiet) {
    for (const auto& [key, c] : changes) {
        Value v{c.isBool, c.value, nullptr};
        if (c.raise) {
            const auto now = stored(key);
            if (!now) return false;
            if (now->unreadable == nullptr && now->isBool == c.isBool) v.value = std::max(v.value, now->value);
            merged[key] = v;
        }
        if (!writeOne(key, v, quiet)) return false;
    }
    for (const auto& [key, delta] : additions) {
        const auto now = stored(key);
        if (!now) return false;
        // A row that is not a readable int counts as 0, as every read of it does.
        const int before = now->unreadable == nullptr && !now->isBool ? now->value : 0;
        const Value total{false, saturatingAdd(before, delta), nullptr};
        if (!writeOne(key, total, quiet)) return false;
        merged[key] = total;
    }
    return true;
}

SettingsStore::Failure SettingsStore::failureOf(const char* step) const { return Failure{step, sqlite3_errmsg(db_)}; }

void SettingsStore::couldNotWrite(const Failure& failure) {
    const char* step = failure.step != nullptr ? failure.step : "flush failed";
    if (health_ != Health::WriteFailing) log("settings store %s: %s; the changes stay pending", step, failure.why.c_str());
    if (writer_) {
        fail(Health::WriteFailing, "The progress could not be saved in " + folder() + " (" + failure.why +
                                       "). It is kept and saving is tried again.");
    }
}

// One transaction of every pending change. With a mark, the mark of that hand-over lands in it
// too, and a hand-over marked before writes nothing again: its changes are in the file already.
// It touches nothing of the store but its connection, so that it can run on the worker; a failure
// comes back in `failure`, for the caller to report.
bool SettingsStore::transact(const std::string& mark, const std::map<std::string, Change>& changes,
                             const std::map<std::string, int>& additions, std::map<std::string, Value>& merged,
                             Failure& failure, bool quiet) {
    // IMMEDIATE takes the write lock up front, so a second process waits (busy timeout) instead of failing mid-way.
    if (run(db_, "BEGIN IMMEDIATE") != SQLITE_OK) {
        failure = failureOf("flush could not start");
        return false;
    }
    bool ok = true;
    bool landedBefore = false;
    if (!mark.empty()) {
        const int found = run(db_, kCreateMarks) == SQLITE_OK ? runWith(db_, kFindMark, mark) : SQLITE_ERROR;
        landedBefore = found == SQLITE_ROW;
        ok = landedBefore || (found == SQLITE_DONE && runWith(db_, kAddMark, mark) == SQLITE_DONE);
    }
    if (!ok || (!landedBefore && !writePending(changes, additions, merged, quiet))) {
        failure = failureOf("flush failed");
        run(db_, "ROLLBACK");
        return false;
    }
    if (run(db_, "COMMIT") != SQLITE_OK) {
        failure = failureOf("flush could not commit");
        run(db_, "ROLLBACK");
        return false;
    }
    if (checkpoint_) checkpoint_->committed();
    if (landedBefore) log("settings store %s: the progress of %s was taken over before; not again", path_.c_str(), mark.c_str());
    return true;
}

bool SettingsStore::commit() {
    land(true);
    sinceAttempt_ = 0;
    owed_ = owed_ || hasPending();
    if (!writer_ && !becomeWriter()) return false;
    if (!hasPending() && ownHandOver_.empty()) return true;
    if (!canWrite()) return false;
    std::map<std::string, Value> merged;
    Failure failure;
    if (!transact(ownHandOver_, pending_, pendingAdds_, merged, failure, health_ == Health::WriteFailing)) {
        couldNotWrite(failure);
        return false;
    }
    // The stored totals and bests may hold other copies' progress too: memory takes them.
    for (const auto& [key, value] : merged) values_[key] = value;
    pending_.clear();
    pendingAdds_.clear();
    owed_ = false;
    ownHandOver_.clear();
    if (writer_) recover();
    if (alone_) shareAgain();
    return true;
}

void SettingsStore::setCommitsInBackground(bool on) {
    if (!on) land(true);
    inBackground_ = on;
}

// Only the plain case goes to the worker: the writer of a shared file with a log. Taking the folder,
// hand-overs, a file held alone and a journal that waits for the disk stay on the caller's thread.
bool SettingsStore::canCommitInBackground() const {
    return inBackground_ && canWrite() && checkpoint_ != nullptr && !alone_ && ownHandOver_.empty() && health_ == Health::Saving;
}

// A flush: committed now, or handed to the worker when the store commits in the background.
void SettingsStore::commitSoon() {
    land(false);
    if (!canCommitInBackground()) {
        commit();
        return;
    }
    sinceAttempt_ = 0;
    owed_ = owed_ || hasPending();
    if (flight_.valid()) {
        flushAgain_ = flushAgain_ || hasPending();
        return;
    }
    if (hasPending()) launch();
}

// The pending changes leave for the worker; writes from now on wait in the pending set again.
void SettingsStore::launch() {
    // The flight was empty: the pending set starts empty again.
    flying_.changes.swap(pending_);
    flying_.additions.swap(pendingAdds_);
    flushAgain_ = false;
    const bool quiet = health_ == Health::WriteFailing;
    flight_ = std::async(std::launch::async, [this, quiet] {
        Landing landing;
        landing.ok = transact({}, flying_.changes, flying_.additions, landing.merged, landing.failure, quiet);
        return landing;
    });
}

// Takes in the commit the worker made, when it is done (or, with `wait`, once it is).
void SettingsStore::land(bool wait) {
    if (!flight_.valid()) return;
    if (!wait && flight_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    const Landing landing = flight_.get();
    if (!landing.ok) {
        // Kept, under what was written since, and tried again on the retry timer.
        putBack();
        couldNotWrite(landing.failure);
        flushAgain_ = false;
        sinceAttempt_ = 0;
        return;
    }
    takeLanded(landing.merged);
    flying_ = Flight{};
    recover();
    // Writes made meanwhile were flushed too only when a flush asked for them.
    owed_ = flushAgain_ && hasPending();
    if (owed_ && !wait && canCommitInBackground()) launch();
}

// The totals and bests as the file holds them after the commit; what was written on top of a key
// since still shows on top of it.
void SettingsStore::takeLanded(const std::map<std::string, Value>& merged) {
    for (const auto& [key, value] : merged) {
        if (const auto add = pendingAdds_.find(key); add != pendingAdds_.end()) {
            values_[key] = Value{false, saturatingAdd(value.value, add->second), nullptr};
            continue;
        }
        const auto later = pending_.find(key);
        if (later == pending_.end()) {
            values_[key] = value;
        } else if (later->second.raise && later->second.isBool == value.isBool) {
            values_[key] = Value{value.isBool, std::max(value.value, later->second.value), nullptr};
        }
    }
}

// A commit that failed: its changes go back under those written since, as if both had waited in
// the pending set in the order they were made (the rules of change() and addInt()).
void SettingsStore::putBack() {
    std::map<std::string, Change> changes = std::move(flying_.changes);
    std::map<std::string, int> additions = std::move(flying_.additions);
    flying_ = Flight{};
    for (const auto& [key, later] : pending_) {
        additions.erase(key);
        const auto earlier = changes.find(key);
        if (!later.raise || earlier == changes.end()) {
            changes[key] = later;
            continue;
        }
        // A floor on an earlier change of the key: a plain write stays plain, at the higher value.
        const bool sameType = earlier->second.isBool == later.isBool;
        earlier->second = Change{earlier->second.raise, later.isBool,
                                 sameType ? std::max(earlier->second.value, later.value) : later.value};
    }
    for (const auto& [key, delta] : pendingAdds_) {
        const auto earlier = changes.find(key);
        if (earlier != changes.end() && !earlier->second.raise && !earlier->second.isBool) {
            earlier->second.value = saturatingAdd(earlier->second.value, delta);
            continue;
        }
        if (earlier != changes.end()) changes.erase(earlier);
        additions[key] = saturatingAdd(additions[key], delta);
    }
    pending_.swap(changes);
    pendingAdds_.swap(additions);
}

// A store that could not write takes the folder when it may: the lock is free (or the platform's
// came to it) and the file opens. What it kept then lands as floors and additions.
bool SettingsStore::becomeWriter() {
    if (lockMode_ == Lock::HeldElsewhere && !platformGranted_) return false;
    if (lockMode_ == Lock::Take && lock_ == nullptr) {
        auto lock = std::make_unique<StoreLock>(path_ + ".lock");
        if (lock->result() != StoreLock::Result::Taken) return false;
        lock_ = std::move(lock);
    }
    refuseLinks();
    if (openAsWriter() != SQLITE_OK) {
        if (health_ == Health::AnotherWriter || health_ == Health::NoLock) lock_.reset();
        return false;
    }
    writer_ = true;
    log("settings store %s: this copy now saves the progress", path_.c_str());
    recover();
    return true;
}

// The end of a copy that never could write while another copy holds the folder: its floors and
// additions go straight into the file, in one transaction of their own (SQLite's own lock keeps
// it whole). They never lower a stored value, so the writer's progress stays as it is.
bool SettingsStore::handOver() {
    if (lockMode_ == Lock::HeldElsewhere && !platformGranted_) return false;  // the page keeps no such copy
    refuseLinks();
    if (openWithRetries(false) != SQLITE_OK) {
        close();
        return false;
    }
    writer_ = false;  // every change is a floor or an addition, whatever it was written as
    const bool ok = [this] {
        if (run(db_, "BEGIN IMMEDIATE") != SQLITE_OK) return false;
        std::map<std::string, Value> merged;
        if (!writePending(pending_, pendingAdds_, merged, false) || run(db_, "COMMIT") != SQLITE_OK) {
            run(db_, "ROLLBACK");
            return false;
        }
        pending_.clear();
        pendingAdds_.clear();
        owed_ = false;
        return true;
    }();
    log(ok ? "settings store %s: handed this copy's progress over" : "settings store %s: could not hand this copy's progress over: %s",
        path_.c_str(), sqlite3_errmsg(db_));
    close();
    return ok;
}

void SettingsStore::flush() { commitSoon(); }

void SettingsStore::tick(double seconds) {
    land(false);
    if (!(seconds > 0)) return;
    sinceAttempt_ += seconds;
    if (sinceAttempt_ < kRetrySeconds || (writer_ && !unsaved() && ownHandOver_.empty())) return;
    commitSoon();
}

bool SettingsStore::finish() {
    if (!unsaved()) return true;
    if (commit() && !unsaved()) return true;
    if (!writer_ && unsaved()) handOver();
    if (unsaved()) log("settings store %s: this run ends with progress that could not be saved", path_.c_str());
    return !unsaved();
}

void SettingsStore::platformLockGranted(const std::string& handOverId) {
    platformGranted_ = true;
    if (!writer_) ownHandOver_ = handOverId;
    commit();
}

SettingsStore::Owed SettingsStore::owed() const {
    Owed out;
    if (writer_ || !unsaved()) return out;
    out.additions = pendingAdds_;
    for (const auto& [key, c] : pending_) out.floors[key] = Floor{c.isBool, c.value};
    return out;
}

// The other copy's floors and additions stand in for the pending changes for one transaction
// (the writer's own have landed first), so they land exactly as a hand-over at quit does.
bool SettingsStore::takeHandOver(const std::string& id, const Owed& owed) {
    if (id.empty() || !commit() || !canWrite()) return false;
    std::map<std::string, Change> floors;
    for (const auto& [key, f] : owed.floors) floors[key] = Change{true, f.isBool, f.value};
    std::map<std::string, Value> merged;
    Failure failure;
    if (!transact(id, floors, owed.additions, merged, failure, health_ == Health::WriteFailing)) {
        couldNotWrite(failure);
        return false;
    }
    for (const auto& [key, value] : merged) values_[key] = value;
    if (!merged.empty()) log("settings store %s: took over the progress of %s", path_.c_str(), id.c_str());
    recover();  // a hand-over that failed before said so; the file takes writes again
    return true;
}

void SettingsStore::forgetHandOver(const std::string& id) {
    land(true);
    if (id.empty() || !canWrite()) return;
    if (runWith(db_, kDropMark, id) != SQLITE_DONE) {
        log("settings store %s: could not drop the mark of %s: %s", path_.c_str(), id.c_str(), sqlite3_errmsg(db_));
    }
}

int SettingsStore::addInt(const std::string& key, int delta) {
    // Until it reaches the file the addition waits as an addition, never as a total: a later
    // flush applies it to whatever is stored then, so nobody's score is overwritten.
    const auto it = pendingAdds_.find(key);
    const int waiting = saturatingAdd(it != pendingAdds_.end() ? it->second : 0, delta);
    // This run's own view until the file answers (a bool or bad row counts as 0, as stored).
    const auto current = values_.find(key);
    const int before = current != values_.end() && current->second.unreadable == nullptr && !current->second.isBool
                           ? current->second.value
                           : 0;
    const auto plain = pending_.find(key);
    if (plain != pending_.end() && !plain->second.raise && !plain->second.isBool) {
        // A total set and not yet flushed: the addition is part of that value.
        plain->second.value = saturatingAdd(plain->second.value, delta);
    } else {
        if (plain != pending_.end()) pending_.erase(plain);
        pendingAdds_[key] = waiting;
    }
    values_[key] = Value{false, saturatingAdd(before, delta), nullptr};
    reported_.erase(key);
    commitSoon();
    return values_[key].value;
}

int SettingsStore::raiseInt(const std::string& key, int value) {
    change(key, false, value, true);
    commitSoon();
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
