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
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

StoreLock::StoreLock(const std::string& lockFile) {
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        result_ = Result::Taken;
        return;
    }
    result_ = errno == EWOULDBLOCK ? Result::HeldByAnother : Result::Unavailable;
    ::close(fd_);
    fd_ = -1;
}

StoreLock::~StoreLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine

#endif
