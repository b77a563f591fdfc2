// flock(2) on "<store>.lock". The lock belongs to the open file description, so it ends with the
// process however the process ends (a kill included) and never needs cleaning up.
#include "StoreLock.h"

#if defined(__EMSCRIPTEN__)

namespace engine {
StoreLock::StoreLock(const std::string&) : result_(Result::Taken) {}
StoreLock::~StoreLock() = default;
}  // namespace engine

#else

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

StoreLock::StoreLock(const std::string& lockFile) {
    constexpr int kFlags = O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW;
    fd_ = ::open(lockFile.c_str(), kFlags, 0644);
    if (fd_ < 0 && errno == ELOOP && ::unlink(lockFile.c_str()) == 0) {
        // A link in the lock's place is not ours: it goes (the link, not what it points to), and
        // the lock file is made anew, refusing anything that appears there meanwhile.
        fd_ = ::open(lockFile.c_str(), kFlags | O_EXCL, 0644);
    }
    if (fd_ < 0) {
        reason_ = std::strerror(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        result_ = Result::Taken;
        return;
    }
    const int error = errno;
    result_ = error == EWOULDBLOCK ? Result::HeldByAnother : Result::Unavailable;
    if (result_ == Result::Unavailable) reason_ = std::strerror(error);
    ::close(fd_);
    fd_ = -1;
}

StoreLock::~StoreLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine

#endif
