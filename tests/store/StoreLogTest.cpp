// The store's write-ahead log on the desktop: a flush returns once its change is in the log (no
// wait for the disk on the frame thread), the change survives a kill at once, the checkpoint
// worker copies it into the file itself shortly after, and the run's close folds the log in.
#include "../engine/ServiceFixture.h"
#include "engine/SettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using engine::SettingsStore;
using servicetest::TempDir;

namespace {

// The value of a key in the file alone, as a copy of it without its log reads it: what is
// durable there (-1 when absent).
int inFileAlone(const std::string& path, const char* key, const std::string& scratch) {
    std::error_code ec;
    fs::remove(scratch + "-wal", ec);
    fs::remove(scratch + "-shm", ec);
    fs::copy_file(path, scratch, fs::copy_options::overwrite_existing, ec);
    if (ec) return -2;
    sqlite3* db = nullptr;
    int value = -1;
    if (sqlite3_open_v2(scratch.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return value;
}

std::string journalMode(const std::string& path) {
    sqlite3* db = nullptr;
    std::string mode;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
            mode = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return mode;
}

}  // namespace

TEST(StoreLog, AFlushIsCopiedIntoTheFileShortlyAfterAndTheCloseFoldsTheLogIn) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    {
        SettingsStore store(path);
        store.setInt("isTotalHoneyBees", 1);
        store.flush();
        ASSERT_TRUE(store.settleCheckpoints(10.0));
        EXPECT_EQ(journalMode(path), "wal");
        // Many flushes close together: each in the log at once, the file following them.
        for (int i = 2; i <= 30; ++i) store.addInt("isTotalHoneyBees", 1);
        EXPECT_EQ(store.getInt("isTotalHoneyBees"), 30);
        ASSERT_TRUE(store.settleCheckpoints(10.0));
        EXPECT_EQ(inFileAlone(path, "isTotalHoneyBees", dir.file("alone.db")), 30);
        EXPECT_FALSE(store.unsaved());
    }
    // Closed: nothing is left in a log beside the file.
    std::error_code ec;
    EXPECT_FALSE(fs::exists(path + "-wal", ec) && fs::file_size(path + "-wal", ec) > 0);
    EXPECT_EQ(inFileAlone(path, "isTotalHoneyBees", dir.file("alone.db")), 30);
    EXPECT_EQ(SettingsStore(path).getInt("isTotalHoneyBees"), 30);
}

TEST(StoreLog, AChangeKilledBeforeItsCheckpointIsStillThereAtTheNextStart) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        SettingsStore store(path);
        store.setInt("isLevelBestScore3", 7);
        store.flush();
        store.addInt("isTotalHoneyBees", 12);
        // Killed right after the flush returned: well before the worker's checkpoint.
        (void)!write(saved[1], "s", 1);
        raise(SIGKILL);
        _exit(3);
    }
    char s = 0;
    ASSERT_EQ(read(saved[0], &s, 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    close(saved[0]);
    close(saved[1]);
    SettingsStore reopened(path);
    EXPECT_EQ(reopened.getInt("isLevelBestScore3"), 7);
    EXPECT_EQ(reopened.getInt("isTotalHoneyBees"), 12);
    EXPECT_EQ(reopened.health(), SettingsStore::Health::Saving);
}
