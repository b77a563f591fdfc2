/*
 * Starts a program with pipes in place of its standard streams and turns its end into an exit
 * status. Both ways of use go through one fork-and-exec helper and one wait helper: the one-shot
 * run feeds and drains the pipes until the outputs end, while the interactive class keeps
 * descriptors, process id and unread output between calls. There, -1 marks a descriptor as closed
 * and a process as already collected, and each later step tests for it.
 */
#include "Process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace desktop_test {

namespace {

// `args[0]` must be a path, since execv does not search PATH. With a null `err` the program shares
// the test's own standard error.
pid_t spawn(const std::vector<std::string>& args, int& in, int& out, int* err) {
    int inPipe[2], outPipe[2], errPipe[2] = {-1, -1};
    if (pipe(inPipe) != 0 || pipe(outPipe) != 0 || (err != nullptr && pipe(errPipe) != 0)) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(inPipe[0], 0);
        dup2(outPipe[1], 1);
        if (err != nullptr) dup2(errPipe[1], 2);
        // The program must not keep spare pipe ends: holding the write end of its own input, it
        // would never see that input end. The -1 entries are an error pipe that was not asked for.
        for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) {
            if (fd >= 0) close(fd);
        }
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails, so a program that cannot be started shows up as status
        // 127. _exit skips the exit handlers and stream buffers copied from the test.
        _exit(127);
    }
    // While the test itself held the write ends, reading the output would never reach its end.
    close(inPipe[0]);
    close(outPipe[1]);
    if (err != nullptr) close(errPipe[1]);
    in = inPipe[1];
    out = outPipe[0];
    if (err != nullptr) *err = errPipe[0];
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// A final newline adds no empty line: "a\nb\n" and "a\nb" both give two lines, and empty output
// gives none.
std::vector<std::string> RunResult::outLines() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

RunResult runProgram(const std::vector<std::string>& args, const std::string& input) {
    // A program that ends without reading its input then makes write fail instead of killing the
    // test. The setting is process-wide and stays on afterwards.
    std::signal(SIGPIPE, SIG_IGN);
    RunResult r;
    int in = -1, out = -1, err = -1;
    const pid_t pid = spawn(args, in, out, &err);
    if (pid < 0) return r;
    size_t written = 0;
    if (input.empty()) {
        close(in);
        in = -1;
    }
    // Feed and drain together so that neither side blocks on a full pipe.
    while (out >= 0 || err >= 0) {
        pollfd fds[3];
        int n = 0;
        if (out >= 0) fds[n++] = {out, POLLIN, 0};
        if (err >= 0) fds[n++] = {err, POLLIN, 0};
        if (in >= 0) fds[n++] = {in, POLLOUT, 0};
        if (poll(fds, static_cast<nfds_t>(n), 1000) < 0 && errno != EINTR) break;
        for (int i = 0; i < n; ++i) {
            // An interrupted poll leaves every `revents` at the 0 set above, so that round does
            // nothing and the loop polls again.
            if (fds[i].revents == 0) continue;
            if (fds[i].fd == in) {
                const ssize_t k = write(in, input.data() + written, input.size() - written);
                if (k > 0) written += static_cast<size_t>(k);
                if (k < 0 || written == input.size()) {
                    close(in);
                    in = -1;
                }
                continue;
            }
            char buf[65536];
            const ssize_t k = read(fds[i].fd, buf, sizeof buf);
            std::string& target = fds[i].fd == out ? r.out : r.err;
            // A hang-up also lands here; reading on until 0 collects what is still in the pipe
            // before closing.
            if (k > 0) {
                target.append(buf, static_cast<size_t>(k));
            } else {
                close(fds[i].fd);
                (fds[i].fd == out ? out : err) = -1;
            }
        }
    }
    if (in >= 0) close(in);
    r.status = waitFor(pid);
    return r;
}

Child::Child(const std::vector<std::string>& args) {
    std::signal(SIGPIPE, SIG_IGN);
    pid_ = spawn(args, in_, out_, nullptr);
}

Child::~Child() {
    // The guard matters: kill with -1 would signal every process the user may signal. After the
    // kill, finish() reaps the process.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        finish();
    }
}

void Child::writeLine(const std::string& line) {
    const std::string text = line + "\n";
    if (in_ >= 0) (void)!write(in_, text.data(), text.size());
}

std::optional<std::string> Child::readLine(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        // Buffered text is searched before the clock, so a line already received is returned even
        // with a timeout of 0. From "ab\ncd" this returns "ab" and keeps "cd" for the next call.
        const size_t nl = buffered_.find('\n');
        if (nl != std::string::npos) {
            std::string line = buffered_.substr(0, nl);
            buffered_.erase(0, nl + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0 || out_ < 0) return std::nullopt;
        pollfd fd{out_, POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(left)) <= 0) continue;
        char buf[4096];
        const ssize_t k = read(out_, buf, sizeof buf);
        if (k <= 0) return std::nullopt;
        buffered_.append(buf, static_cast<size_t>(k));
    }
}

int Child::finish() {
    if (in_ >= 0) close(in_);
    in_ = -1;
    if (pid_ <= 0) return -1;
    const int status = waitFor(pid_);
    pid_ = -1;
    if (out_ >= 0) close(out_);
    out_ = -1;
    return status;
}

// Polls without closing the input, so the program must end by itself. At least one check is made
// even with a timeout of 0.
std::optional<int> Child::exited(int timeoutMs) {
    if (pid_ <= 0) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            pid_ = -1;
            if (in_ >= 0) close(in_);
            if (out_ >= 0) close(out_);
            in_ = out_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (done < 0 && errno != EINTR) return std::nullopt;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        usleep(20 * 1000);
    }
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorrin-desktop-XXXXXX").string();
    // mkdtemp writes the chosen name into `pattern` itself. On failure `path_` stays empty, and
    // the destructor then removes nothing.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace desktop_test
