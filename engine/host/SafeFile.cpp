/*
 * Writes go to a sibling file that takes the target's name only once writing and closing have both
 * succeeded; reads return a whole file or nothing.
 */
#include "engine/host/SafeFile.h"

#include "engine/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

bool replaceFile(const std::string& path, const std::function<bool(int fd)>& write) {
    const std::string temp = path + ".new";
    // A leftover (or a link put there) goes first; unlink removes a link, never what it names.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
        engine::log("could not write %s: %s is in the way (%s)", path.c_str(), temp.c_str(), std::strerror(errno));
        return false;
    }
    // O_EXCL makes this fail if something took the name again after the unlink.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::log("could not write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    const bool written = write(fd);
    // Closed even after a failed write, so the descriptor is not leaked; close itself can report a
    // late write error.
    const bool closed = ::close(fd) == 0;
    // The rename runs only when both steps before it succeeded, so errno describes the rename
    // alone.
    if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        engine::log("could not write %s: %s", path.c_str(), written && closed ? std::strerror(errno) : "the write failed");
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> readFileNoFollow(const std::string& path, size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // Checked before appending: exactly `limit` bytes pass, one more gives nothing.
        if (got <= 0 || bytes.size() + static_cast<size_t>(got) > limit) {
            ::close(fd);
            // An empty file returns an empty string, not nullopt.
            if (got == 0) return bytes;
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
}

}  // namespace engine
