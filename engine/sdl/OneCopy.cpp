// One copy per data folder: an flock(2) held for the run (it ends with the process, however the
// process ends) and a unix socket beside it that a later start writes one line to: "show ID".
// The socket's name carries a hash of the data folder and the display, so that it fits the
// 107 bytes a socket path may have wherever the data folder is.
#include "engine/sdl/Desktop.h"

#include "engine/Log.h"
#include "engine/sdl/StartupNotification.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#if !defined(__EMSCRIPTEN__)
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace engine::sdl {

#if defined(__EMSCRIPTEN__)

OneCopy::OneCopy(const std::string&, const std::string&) {}
OneCopy::~OneCopy() = default;
bool OneCopy::wakeFirst(double) const { return false; }
std::optional<std::string> OneCopy::takeRequest() { return std::nullopt; }

#else

namespace {

uint64_t fnv1a(const std::string& text) {
    uint64_t h = 14695981039346656037ULL;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

// The folder for the lock and socket: the session's runtime folder when it is usable (an absolute
// path, as the XDG rules ask), the data folder otherwise.
fs::path runtimeFolder(const fs::path& dataDir) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    if (runtime != nullptr && fs::path(runtime).is_absolute() && fs::is_directory(runtime, ec)) return fs::path(runtime);
    return dataDir;
}

std::string displayName() {
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        const char* v = std::getenv(name);
        if (v != nullptr && *v != '\0') return std::string(name) + "=" + v;
    }
    return {};
}

bool socketAddress(const std::string& path, sockaddr_un& addr) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size());
    return true;
}

}  // namespace

OneCopy::OneCopy(const std::string& program, const std::string& dataDir) {
    std::error_code ec;
    fs::path folder = fs::weakly_canonical(fs::absolute(dataDir, ec), ec);
    if (ec) folder = dataDir;
    const fs::path where = runtimeFolder(folder);
    char tag[17];
    std::snprintf(tag, sizeof tag, "%016llx", static_cast<unsigned long long>(fnv1a(folder.string() + "\n" + displayName())));
    const std::string base = (where / (program + "-" + tag)).string();
    socketPath_ = base + ".sock";
    sockaddr_un addr{};
    if (!socketAddress(socketPath_, addr)) {
        engine::log("no check for a second copy: the path %s is too long for a socket", socketPath_.c_str());
        return;
    }
    fs::create_directories(where, ec);
    lock_ = ::open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_ < 0) {
        engine::log("no check for a second copy: %s.lock: %s", base.c_str(), std::strerror(errno));
        return;
    }
    if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) first_ = false;
        ::close(lock_);
        lock_ = -1;
        return;
    }
    // Ours: a socket left by a copy that was killed goes first.
    ::unlink(socketPath_.c_str());
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listener_, 4) != 0) {
        engine::log("a second start cannot reach this copy: %s: %s", socketPath_.c_str(), std::strerror(errno));
        if (listener_ >= 0) ::close(listener_);
        listener_ = -1;
    }
}

OneCopy::~OneCopy() {
    if (listener_ >= 0) {
        ::close(listener_);
        ::unlink(socketPath_.c_str());
    }
    if (lock_ >= 0) ::close(lock_);
}

bool OneCopy::wakeFirst(double seconds) const {
    if (first_) return false;
    const std::string startupId = takeStartupId();
    sockaddr_un addr{};
    if (!socketAddress(socketPath_, addr)) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    const auto left = [&] {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
    };
    // The first copy may be starting: its socket comes a moment after its lock.
    int fd = -1;
    while (fd < 0 && left() > 0) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) break;
        ::close(fd);
        fd = -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (fd < 0) return false;
    const std::string line = "show " + startupId + "\n";
    bool answered = ::send(fd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
    // It answers from its frame loop, once its window is up.
    char reply[16] = {};
    size_t got = 0;
    while (answered && got < 6) {
        pollfd p{fd, POLLIN, 0};
        const int ms = left();
        if (ms <= 0 || ::poll(&p, 1, ms) <= 0) {
            answered = false;
            break;
        }
        const ssize_t n = ::recv(fd, reply + got, sizeof reply - 1 - got, 0);
        if (n <= 0) {
            answered = false;
            break;
        }
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    return answered && std::strncmp(reply, "shown\n", 6) == 0;
}

std::optional<std::string> OneCopy::takeRequest() {
    if (listener_ < 0) return std::nullopt;
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // The caller wrote its line before it waits: a short wait is enough, a silent one is dropped.
    std::string line;
    char c = 0;
    while (line.size() < 512) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 500) <= 0 || ::recv(fd, &c, 1, 0) != 1 || c == '\n') break;
        line += c;
    }
    std::optional<std::string> id;
    if (line.rfind("show", 0) == 0) {
        id = line.size() > 5 ? line.substr(5) : std::string();
        ::send(fd, "shown\n", 6, MSG_NOSIGNAL);
    }
    ::close(fd);
    return id;
}

#endif

}  // namespace engine::sdl
