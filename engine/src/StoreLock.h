// The one-writer lock of a data folder: an advisory lock on a small file beside the store, held
// for as long as the store writes. Platforms without file locks (the browser's file system)
// build without it and always report the lock as taken; there the page holds the one-writer lock
// itself and the store is told when another tab has it (SettingsStore::Lock::HeldElsewhere).
#pragma once

#include <string>

namespace engine {

class StoreLock {
public:
    enum class Result { Taken, HeldByAnother, Unavailable };

    /// Tries once, without waiting, to take the lock on the file (created when missing). A
    /// symbolic link in its place is removed first, never followed.
    explicit StoreLock(const std::string& lockFile);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    Result result() const { return result_; }
    /// Why the lock is Unavailable (the system's words), else empty.
    const std::string& reason() const { return reason_; }

private:
    [[maybe_unused]] int fd_ = -1;  // not used where the platform has no file locks
    Result result_ = Result::Unavailable;
    std::string reason_;
};

}  // namespace engine
