// Running the real `quorrin` program from a test: all at once (input in, output and status out)
// or interactively, a line at a time, the way another program drives the scripted mode.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace desktop_test {

/// What a finished program left behind.
struct RunResult {
    int status = -1;  ///< exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
    /// The output split into lines.
    std::vector<std::string> outLines() const;
};

/// Runs the program with the arguments, feeding `input` on its standard input, and waits for it.
RunResult runProgram(const std::vector<std::string>& args, const std::string& input = {});

/// A program running with pipes on its standard input and output.
class Child {
public:
    explicit Child(const std::vector<std::string>& args);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    /// Writes one line (a newline is added).
    void writeLine(const std::string& line);
    /// The next output line, or nothing when none arrives within the time (or the output ended).
    std::optional<std::string> readLine(int timeoutMs);
    /// Closes its input and waits for the exit status.
    int finish();
    /// The exit status once the program has ended within the time (then as finish()), or nothing.
    std::optional<int> exited(int timeoutMs);
    /// The process (to signal it, or change its limits).
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string buffered_;
};

/// A fresh empty folder under the system's temporary folder, removed by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace desktop_test
