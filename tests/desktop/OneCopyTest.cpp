// One copy per data folder and display, without a display: the first copy on a folder holds it,
// a later one on the same folder does not and reaches the first (handing it the launcher's
// startup id), another folder is free, and a copy that was killed leaves nothing in the way.
#include "Process.h"
#include "engine/sdl/Desktop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using engine::sdl::OneCopy;

namespace {

struct OneCopyTest : ::testing::Test {
    desktop_test::TempDir runtime, data, other;
    std::optional<std::string> savedRuntime;
    void SetUp() override {
        if (const char* r = std::getenv("XDG_RUNTIME_DIR")) savedRuntime = r;
        setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    }
    void TearDown() override {
        unsetenv("DESKTOP_STARTUP_ID");
        if (savedRuntime) {
            setenv("XDG_RUNTIME_DIR", savedRuntime->c_str(), 1);
        } else {
            unsetenv("XDG_RUNTIME_DIR");
        }
    }
};

// The first copy's side: answers requests for a while, as its frame loop does.
std::optional<std::string> answerOne(OneCopy& first) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        if (std::optional<std::string> id = first.takeRequest()) return id;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

}  // namespace

TEST_F(OneCopyTest, ALaterStartOnTheSameFolderReachesTheFirstWithItsStartupId) {
    OneCopy first("quorrin", data.path());
    EXPECT_TRUE(first.first());
    OneCopy again("quorrin", data.path() + "/.");  // the same folder, written otherwise
    EXPECT_FALSE(again.first());
    setenv("DESKTOP_STARTUP_ID", "launcher-42_TIME7", 1);
    std::optional<std::string> heard;
    std::thread loop([&] { heard = answerOne(first); });
    EXPECT_TRUE(again.wakeFirst(10.0));
    loop.join();
    ASSERT_TRUE(heard.has_value());
    EXPECT_EQ(*heard, "launcher-42_TIME7");
    EXPECT_EQ(std::getenv("DESKTOP_STARTUP_ID"), nullptr);  // handed on, not passed to children

    OneCopy elsewhere("quorrin", other.path());
    EXPECT_TRUE(elsewhere.first());
    EXPECT_FALSE(first.takeRequest().has_value());  // nobody asked
}

TEST_F(OneCopyTest, ACopyThatWasKilledLeavesNothingInTheWay) {
    const pid_t pid = fork();
    if (pid == 0) {
        OneCopy killed("quorrin", data.path());
        _exit(killed.first() ? 0 : 1);  // no destructor: its socket file stays behind
    }
    int status = -1;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    OneCopy next("quorrin", data.path());
    EXPECT_TRUE(next.first());
    OneCopy later("quorrin", data.path());
    EXPECT_FALSE(later.first());
    std::thread loop([&] { answerOne(next); });
    EXPECT_TRUE(later.wakeFirst(10.0));  // the new copy's socket, not the dead one's
    loop.join();
}

TEST_F(OneCopyTest, AFirstCopyThatDoesNotAnswerIsGivenUpOn) {
    OneCopy first("quorrin", data.path());
    OneCopy again("quorrin", data.path());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(again.wakeFirst(0.5));  // nobody takes the request: the start goes on by itself
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}
