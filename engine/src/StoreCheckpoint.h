// StoreCheckpoint: the store's write-ahead log made durable off the frame thread. The store's
// connection commits into the log without waiting for the disk (a commit is then safe from a
// killed process, the system holding it); this worker, on a connection of its own, copies the log
// into the file a moment after the last commit, waiting for the disk as it does, so that a power
// cut soon after loses at most that moment's changes and the log never grows.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

class StoreCheckpoint {
public:
    /// Starts the worker for the store file at `path` (opened by the worker when first needed).
    explicit StoreCheckpoint(std::string path);
    /// Stops the worker after the checkpoint it may be running; the store's own close does the last.
    ~StoreCheckpoint();
    StoreCheckpoint(const StoreCheckpoint&) = delete;
    StoreCheckpoint& operator=(const StoreCheckpoint&) = delete;

    /// A commit went into the log: a checkpoint follows shortly.
    void committed();
    /// Checkpoints done so far (for tests).
    int done() const;
    /// Waits until no commit waits for its checkpoint, or `seconds` passed; true when none waits.
    bool settle(double seconds);

    /// Seconds between a commit and its checkpoint: later commits in that time share it.
    static constexpr double kDelaySeconds = 0.5;

private:
    void work();
    bool checkpoint();

    const std::string path_;
    sqlite3* db_ = nullptr;  // the worker's own connection
    mutable std::mutex mutex_;
    std::condition_variable wake_, settled_;
    bool owed_ = false;     // a commit since the last checkpoint began
    bool running_ = false;  // a checkpoint is being made
    bool stop_ = false;
    bool reported_ = false;
    int done_ = 0;
    std::thread worker_;
};

}  // namespace engine
