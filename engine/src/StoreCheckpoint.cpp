#include "StoreCheckpoint.h"

#include "engine/Log.h"

#include <sqlite3.h>

#include <chrono>

namespace engine {

namespace {
// Another connection in the way (a second copy reading) is waited for this long.
constexpr int kBusyTimeoutMs = 300;
}  // namespace

StoreCheckpoint::StoreCheckpoint(std::string path) : path_(std::move(path)), worker_([this] { work(); }) {}

StoreCheckpoint::~StoreCheckpoint() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
    if (db_ != nullptr) sqlite3_close(db_);
}

void StoreCheckpoint::committed() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        owed_ = true;
    }
    wake_.notify_all();
}

int StoreCheckpoint::done() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return done_;
}

bool StoreCheckpoint::settle(double seconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    return settled_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return !owed_ && !running_; });
}

void StoreCheckpoint::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || owed_; });
        if (stop_) return;
        // Commits close together share one checkpoint; stopping does not wait for it (the
        // store's close checkpoints what is left).
        if (wake_.wait_for(lock, std::chrono::duration<double>(kDelaySeconds), [this] { return stop_; })) return;
        owed_ = false;
        running_ = true;
        lock.unlock();
        const bool ok = checkpoint();
        lock.lock();
        running_ = false;
        if (ok) ++done_;
        // A checkpoint that failed is tried again with the next commit, or at the store's close.
        settled_.notify_all();
    }
}

bool StoreCheckpoint::checkpoint() {
    if (db_ == nullptr) {
        if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK) {
            if (!reported_) log("settings store %s: no connection for its checkpoints (%s)", path_.c_str(), sqlite3_errmsg(db_));
            reported_ = true;
            sqlite3_close(db_);
            db_ = nullptr;
            return false;
        }
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        // The copy into the file and the file itself wait for the disk here, not on the frame thread.
        sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    }
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && !reported_) {
        log("settings store %s: a checkpoint failed (%s); tried again later", path_.c_str(), sqlite3_errstr(rc));
        reported_ = true;
    }
    return rc == SQLITE_OK;
}

}  // namespace engine
