// The saved-progress store: defaults, read-back before flush, durability across reopen and
// crashes, two writers on one file, recovery from damaged files, bad rows, odd keys.
#include "engine/SettingsStore.h"

#include "ServiceFixture.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <limits>
#include <optional>
#include <filesystem>

using engine::SettingsStore;
using servicetest::LogCapture;
using servicetest::TempDir;

namespace {

// Runs body in a child process and returns its wait status.
template <typename Body>
int inChild(Body body) {
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        // _exit ends the child without running the test program's exit handlers or flushing output
        // buffers copied from the parent. A body may also end the child itself, by a signal or
        // with its own exit code.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// Puts a raw row into the store file, bypassing the store.
void insertRaw(const std::string& path, const char* key, const char* type, const char* valueSql) {
    sqlite3* db = nullptr;
    // The settings table must already exist, so a store has to have been opened on this path
    // before. A failed ASSERT here leaves only this helper, not the calling test.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // valueSql goes in unquoted, so the caller picks the kind of value: 3 gives a number, 'three'
    // with its own quotes gives text.
    const std::string sql = std::string("INSERT INTO settings (key, type, value) VALUES ('") + key + "', '" + type + "', " +
                            valueSql + ")";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

}  // namespace

TEST(SettingsStore, FreshStoreReadsDefaultsAndWritesReadBackBeforeFlush) {
    TempDir dir;
    SettingsStore store(dir.file("nested/folders/settings.db"));
    EXPECT_TRUE(std::filesystem::exists(dir.file("nested/folders/settings.db")));
    EXPECT_FALSE(store.getBool("PG_FirstTimeLaunch"));
    EXPECT_TRUE(store.getBool("PG_FirstTimeLaunch", true));
    EXPECT_EQ(store.getInt("isTotalHoneyBees"), 0);
    EXPECT_EQ(store.getInt("isTotalHoneyBees", 7), 7);
    // Reading with a default stores nothing: the reads above leave no entries.
    EXPECT_TRUE(store.entries().empty());
    EXPECT_FALSE(store.wasRecovered());

    store.setBool("PG_FirstTimeLaunch", true);
    store.setInt("isTotalHoneyBees", -42);
    store.setInt("isTotalHoneyBees", 12);  // the last write wins
    EXPECT_TRUE(store.getBool("PG_FirstTimeLaunch"));
    EXPECT_EQ(store.getInt("isTotalHoneyBees"), 12);
    // Entries come sorted by key, and capitals sort before small letters, so PG_ comes ahead of
    // is.
    const auto entries = store.entries();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].key, "PG_FirstTimeLaunch");
    EXPECT_TRUE(entries[0].isBool);
    EXPECT_EQ(entries[1].key, "isTotalHoneyBees");
    EXPECT_EQ(entries[1].value, 12);
}

TEST(SettingsStore, FlushedValuesSurviveReopenAndUnflushedOnesDoNot) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    {
        SettingsStore store(path);
        store.setInt("isLevelBestScore3", 55);
        store.setBool("Bee_FarmUpgrade", true);
        store.flush();
        // The block ends without another flush, and the destructor does not make up for it: the
        // reopened store reads 55, not 99.
        store.setInt("isLevelBestScore3", 99);  // never flushed
        store.setBool("BeefarmFirst", true);    // never flushed
    }
    SettingsStore store(path);
    EXPECT_EQ(store.getInt("isLevelBestScore3"), 55);
    EXPECT_TRUE(store.getBool("Bee_FarmUpgrade"));
    EXPECT_FALSE(store.getBool("BeefarmFirst"));
    // Pending and stored keys merge in entries(), sorted by key.
    store.setInt("a", 1);
    // Two keys from the file and one still pending; in byte order B comes before a, and a before
    // i.
    const auto entries = store.entries();
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].key, "Bee_FarmUpgrade");
    EXPECT_EQ(entries[1].key, "a");
    EXPECT_EQ(entries[2].key, "isLevelBestScore3");
}

TEST(SettingsStore, AKilledProcessKeepsWhatItFlushedAndLosesTheRest) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    const int status = inChild([&] {
        SettingsStore store(path);
        store.setInt("isTotalScore_BeeeNeture", 17);
        store.flush();
        store.setInt("isTotalHoneyBees", 5);  // pending when the process dies
        // SIGKILL cannot be caught, so no destructor or exit handler of the child runs. Only what
        // flush had already put in the file can be left.
        kill(getpid(), SIGKILL);
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    SettingsStore store(path);
    // A file left by a killed writer must not be taken for a damaged one.
    EXPECT_FALSE(store.wasRecovered());
    EXPECT_EQ(store.getInt("isTotalScore_BeeeNeture"), 17);
    EXPECT_EQ(store.getInt("isTotalHoneyBees", -1), -1);
}

TEST(SettingsStore, TwoUnlockedWritersOfDifferentKeysLoseNothing) {
    // Without the folder lock (a platform that has none) a flush still writes only its own keys.
    TempDir dir;
    const std::string path = dir.file("settings.db");
    SettingsStore parent(path, SettingsStore::Lock::None);
    parent.setInt("parent", 1);  // pending in this process while the children write
    constexpr int kWrites = 25;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        if (children[c] == 0) {
            // Each child opens its own store, since an SQLite connection must not be carried
            // across a fork; the parent's inherited one is left alone.
            SettingsStore store(path, SettingsStore::Lock::None);
            for (int i = 0; i < kWrites; ++i) {
                store.setInt("child" + std::to_string(c) + "_" + std::to_string(i), i);
                store.setInt("child" + std::to_string(c) + "_count", i + 1);
                store.flush();
            }
            // Leaving by _exit also skips the destructor of dir, which would delete the folder
            // while the parent and the other child still use it.
            _exit(0);
        }
    }
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Reads come from this process's own copy: the children's keys are not seen until a reopen.
    EXPECT_EQ(parent.getInt("child0_count", -1), -1);
    // The parent's copy predates the children's writes, so this flush must write its one pending
    // key and leave theirs alone.
    parent.flush();

    SettingsStore reopened(path);
    EXPECT_EQ(reopened.getInt("parent"), 1);
    for (int c = 0; c < 2; ++c) {
        for (int i = 0; i < kWrites; ++i) EXPECT_EQ(reopened.getInt("child" + std::to_string(c) + "_" + std::to_string(i), -1), i);
    }
    // One parent key, and for each child 25 numbered keys and one count: 1 + 2 x 26 = 53.
    EXPECT_EQ(reopened.entries().size(), 1U + 2U * (kWrites + 1));
}

TEST(SettingsStore, AdditionsFromTwoUnlockedWritersAddUp) {
    // Two copies adding to one total: each addition lands on the stored value, so none is lost.
    TempDir dir;
    const std::string path = dir.file("settings.db");
    {
        SettingsStore seed(path);
        seed.setInt("isTotalHoneyBees", 100);
        seed.flush();
    }
    constexpr int kAdds = 60;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        if (children[c] == 0) {
            SettingsStore store(path, SettingsStore::Lock::None);
            int last = 0;
            for (int i = 0; i < kAdds; ++i) {
                const int next = store.addInt("isTotalHoneyBees", c + 1);
                if (next <= last) _exit(3);  // a total seen by one writer never goes down
                last = next;
            }
            if (store.getInt("isTotalHoneyBees") != last) _exit(4);
            // On a busy machine the other writer can hold the file past the busy wait: such an
            // addition waits as an addition and a later flush applies it, however long it takes.
            for (int tries = 0; store.unsaved() && tries < 1000; ++tries) store.flush();
            _exit(store.unsaved() ? 5 : 0);
        }
    }
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    EXPECT_EQ(SettingsStore(path).getInt("isTotalHoneyBees"), 100 + kAdds * 1 + kAdds * 2);
}

TEST(SettingsStore, AdditionSaturatesFlushesAndTreatsOddRowsAsZero) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    {
        SettingsStore store(path);
        store.setInt("total", kMax - 5);
        // The addition counts from the pending value, which was not flushed: kMax - 5 + 3 is kMax
        // - 2.
        EXPECT_EQ(store.addInt("total", 3), kMax - 2);
        // The sum is held at the limits instead of overflowing; further down, kMin + 1 - 7 stops
        // at kMin.
        EXPECT_EQ(store.addInt("total", 1000), kMax);
        EXPECT_EQ(store.addInt("total", kMax), kMax);
        EXPECT_EQ(store.getInt("total"), kMax);
        store.setInt("low", kMin + 1);
        EXPECT_EQ(store.addInt("low", -7), kMin);
        EXPECT_EQ(store.addInt("absent", 4), 4);
        store.setBool("flag", true);
        store.setInt("pendingOnly", 9);    // pending changes go to disk with the addition
        EXPECT_EQ(store.addInt("flag", 2), 2);  // a bool is no total: it counts as 0 and becomes an int
    }
    // The block above called no flush, so everything read here was written by addInt.
    SettingsStore store(path);
    EXPECT_EQ(store.getInt("total"), kMax);
    EXPECT_EQ(store.getInt("low"), kMin);
    EXPECT_EQ(store.getInt("absent"), 4);
    EXPECT_EQ(store.getInt("flag"), 2);
    EXPECT_EQ(store.getInt("pendingOnly"), 9);
}

TEST(SettingsStore, ASecondCopyShowsTheProgressAndHandsItsOwnOverAtItsEnd) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    SettingsStore first(path);
    first.setInt("isTotalHoneyBees", 221);
    first.setInt("isLevelBestScore1", 9);
    first.flush();
    EXPECT_EQ(first.health(), SettingsStore::Health::Saving);
    EXPECT_TRUE(first.problem().empty());
    {
        LogCapture log;
        SettingsStore second(path);
        EXPECT_EQ(second.health(), SettingsStore::Health::AnotherWriter);
        EXPECT_NE(second.problem().find("Another copy"), std::string::npos);
        EXPECT_EQ(log.lines().size(), 1U);
        EXPECT_EQ(second.getInt("isTotalHoneyBees"), 221);
        // It plays on from its own copy; nothing reaches the file while the first one runs.
        EXPECT_EQ(second.addInt("isTotalHoneyBees", 169), 390);
        second.setInt("isLevelBestScore1", 5);  // lower than the saved best: a floor, it lowers nothing
        second.setInt("isLevelBestScore2", 7);
        second.setBool("isLevelFirstTime2", true);
        second.flush();
        EXPECT_TRUE(second.unsaved());
        EXPECT_EQ(second.getInt("isLevelBestScore1"), 9);
        EXPECT_EQ(SettingsStore(path, SettingsStore::Lock::None).getInt("isTotalHoneyBees"), 221);
        EXPECT_EQ(first.addInt("isTotalHoneyBees", 10), 231);
        // Its end: additions added to what is stored then, bests as maxima.
        EXPECT_TRUE(second.finish());
        EXPECT_EQ(log.count("handed"), 1);
    }
    EXPECT_EQ(first.addInt("isTotalHoneyBees", 1), 232 + 169);
    const SettingsStore after(path, SettingsStore::Lock::None);
    EXPECT_EQ(after.getInt("isTotalHoneyBees"), 401);
    EXPECT_EQ(after.getInt("isLevelBestScore1"), 9);
    EXPECT_EQ(after.getInt("isLevelBestScore2"), 7);
    EXPECT_TRUE(after.getBool("isLevelFirstTime2"));
    // The first copy's own best, raised, keeps the higher of the two.
    EXPECT_EQ(first.raiseInt("isLevelBestScore2", 6), 7);
}

TEST(SettingsStore, ASecondCopyTakesTheFolderOverOnceTheFirstEnds) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    auto first = std::make_unique<SettingsStore>(path);
    first->setInt("isTotalHoneyBees", 20);
    first->flush();
    LogCapture log;
    SettingsStore second(path);
    EXPECT_EQ(second.addInt("isTotalHoneyBees", 3), 23);
    EXPECT_EQ(second.raiseInt("isLevelBestScore4", 11), 11);
    second.tick(0.5);  // too soon to try again, and the folder is still held
    EXPECT_EQ(second.health(), SettingsStore::Health::AnotherWriter);
    EXPECT_EQ(first->addInt("isTotalHoneyBees", 5), 25);
    first.reset();
    second.tick(5.0);
    EXPECT_EQ(second.health(), SettingsStore::Health::Saving);
    EXPECT_TRUE(second.problem().empty());  // the notice goes
    EXPECT_FALSE(second.unsaved());
    EXPECT_EQ(second.getInt("isTotalHoneyBees"), 28);
    EXPECT_EQ(second.addInt("isTotalHoneyBees", 2), 30);
    EXPECT_EQ(SettingsStore(path, SettingsStore::Lock::None).getInt("isLevelBestScore4"), 11);
    // It now holds the folder: a third copy only reads.
    EXPECT_EQ(SettingsStore(path).health(), SettingsStore::Health::AnotherWriter);
}

// The browser's page holds the one-writer lock itself and tells the store another tab has it.
TEST(SettingsStore, AStoreToldAnotherCopyHoldsThePlatformLockReadsAndNeverWrites) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    {
        SettingsStore seed(path);
        seed.setInt("isTotalHoneyBees", 221);
        seed.setBool("PG_FirstTimeLaunch", true);
        seed.flush();
    }
    {
        LogCapture log;
        SettingsStore tab(path, SettingsStore::Lock::HeldElsewhere);
        EXPECT_EQ(tab.health(), SettingsStore::Health::AnotherWriter);
        EXPECT_NE(tab.problem().find("Another copy"), std::string::npos);
        EXPECT_EQ(tab.getInt("isTotalHoneyBees"), 221);
        EXPECT_TRUE(tab.getBool("PG_FirstTimeLaunch"));
        EXPECT_EQ(tab.addInt("isTotalHoneyBees", 169), 390);
        tab.setInt("isLevelBestScore6", 12);
        tab.flush();
        EXPECT_EQ(log.lines().size(), 1U);
        // It takes no file lock of its own: the writer on this folder saves on.
        SettingsStore writer(path);
        EXPECT_EQ(writer.health(), SettingsStore::Health::Saving);
        EXPECT_EQ(writer.addInt("isTotalHoneyBees", 10), 231);
    }
    const SettingsStore after(path, SettingsStore::Lock::None);
    EXPECT_EQ(after.getInt("isTotalHoneyBees"), 231);
    EXPECT_EQ(after.getInt("isLevelBestScore6"), 0);
    // Once the page's lock comes to the tab, what it kept lands on what is stored then.
    SettingsStore tab(path, SettingsStore::Lock::HeldElsewhere);
    EXPECT_EQ(tab.addInt("isTotalHoneyBees", 9), 240);
    tab.raiseInt("isLevelBestScore6", 12);
    EXPECT_EQ(SettingsStore(path, SettingsStore::Lock::None).getInt("isTotalHoneyBees"), 231);
    tab.platformLockGranted();
    EXPECT_EQ(tab.health(), SettingsStore::Health::Saving);
    EXPECT_TRUE(tab.problem().empty());
    const SettingsStore granted(path, SettingsStore::Lock::None);
    EXPECT_EQ(granted.getInt("isTotalHoneyBees"), 240);
    EXPECT_EQ(granted.getInt("isLevelBestScore6"), 12);
}

namespace {

// Rows in the file's table of hand-overs already taken over.
int marks(const std::string& path) {
    sqlite3* db = nullptr;
    int n = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(db, "SELECT count(*) FROM handed_over", [](void* out, int, char** row, char**) {
            *static_cast<int*>(out) = std::atoi(row[0]);
            return 0;
        }, &n, nullptr);
    }
    sqlite3_close(db);
    return n;
}

}  // namespace

TEST(SettingsStore, ATabsHandOverLandsOnceHoweverOftenItIsOffered) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    {
        SettingsStore seed(path);
        seed.addInt("isTotalHoneyBees", 100);
        seed.raiseInt("isLevelBestScore6", 5);
    }
    // A tab without the page's lock: what it earns is what it owes, as additions and floors.
    SettingsStore::Owed owed;
    {
        SettingsStore tab(path, SettingsStore::Lock::HeldElsewhere);
        EXPECT_TRUE(tab.owed().empty());
        tab.addInt("isTotalHoneyBees", 7);
        tab.raiseInt("isLevelBestScore6", 9);
        tab.setInt("isLevelBestScore3", 2);
        tab.setBool("isLevelFirstTime6", true);
        tab.flush();
        owed = tab.owed();
    }
    EXPECT_EQ(owed.additions, (std::map<std::string, int>{{"isTotalHoneyBees", 7}}));
    ASSERT_EQ(owed.floors.size(), 3U);
    EXPECT_EQ(owed.floors["isLevelBestScore6"].value, 9);
    EXPECT_TRUE(owed.floors["isLevelFirstTime6"].isBool);

    SettingsStore writer(path);
    writer.raiseInt("isLevelBestScore3", 4);  // higher than the tab's: kept
    EXPECT_TRUE(writer.owed().empty());
    {
        LogCapture log;
        EXPECT_TRUE(writer.takeHandOver("tab-1", owed));
        EXPECT_EQ(writer.getInt("isTotalHoneyBees"), 107);
        // Offered again (the record outlived the copy into storage): it is in already.
        EXPECT_TRUE(writer.takeHandOver("tab-1", owed));
        EXPECT_EQ(log.count("taken over before"), 1);
    }
    EXPECT_EQ(writer.getInt("isTotalHoneyBees"), 107);
    EXPECT_EQ(writer.getInt("isLevelBestScore6"), 9);
    EXPECT_EQ(writer.getInt("isLevelBestScore3"), 4);
    EXPECT_TRUE(writer.getBool("isLevelFirstTime6"));
    EXPECT_EQ(writer.addInt("isTotalHoneyBees", 1), 108);
    const SettingsStore file(path, SettingsStore::Lock::None);
    EXPECT_EQ(file.getInt("isTotalHoneyBees"), 108);
    EXPECT_EQ(file.getInt("isLevelBestScore6"), 9);
    EXPECT_EQ(marks(path), 1);
    writer.forgetHandOver("tab-1");
    EXPECT_EQ(marks(path), 0);
}

TEST(SettingsStore, ATabThatTakesTheLockLandsItsOwnProgressAsItsHandOver) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    {
        SettingsStore seed(path);
        seed.addInt("isTotalHoneyBees", 50);
    }
    SettingsStore tab(path, SettingsStore::Lock::HeldElsewhere);
    tab.addInt("isTotalHoneyBees", 6);
    tab.raiseInt("isLevelBestScore6", 3);
    const SettingsStore::Owed record = tab.owed();  // what the page keeps of it meanwhile
    {
        SettingsStore first(path);  // the first tab earns more before it goes
        first.addInt("isTotalHoneyBees", 4);
    }
    tab.platformLockGranted("tab-2");
    EXPECT_EQ(tab.health(), SettingsStore::Health::Saving);
    EXPECT_EQ(tab.getInt("isTotalHoneyBees"), 60);
    EXPECT_TRUE(tab.owed().empty());
    // Its record, still kept by the page, is never taken over on top.
    EXPECT_TRUE(tab.takeHandOver("tab-2", record));
    EXPECT_EQ(tab.getInt("isTotalHoneyBees"), 60);
    EXPECT_EQ(tab.addInt("isTotalHoneyBees", 1), 61);
    const SettingsStore file(path, SettingsStore::Lock::None);
    EXPECT_EQ(file.getInt("isTotalHoneyBees"), 61);
    EXPECT_EQ(file.getInt("isLevelBestScore6"), 3);
}

TEST(SettingsStore, TheFolderIsFreeAgainOnceTheWriterEndsEvenByAKill) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    int pipeFds[2];
    // The pipe tells the parent when the child has its store open and flushed; without it the
    // checks below could run before the lock is taken.
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        SettingsStore store(path);
        store.setInt("isTotalHoneyBees", 7);
        store.flush();
        const char ready = store.health() == SettingsStore::Health::Saving ? 'y' : 'n';
        (void)!write(pipeFds[1], &ready, 1);
        pause();
        _exit(0);
    }
    char ready = 0;
    ASSERT_EQ(read(pipeFds[0], &ready, 1), 1);
    EXPECT_EQ(ready, 'y');
    EXPECT_EQ(SettingsStore(path).health(), SettingsStore::Health::AnotherWriter);
    kill(pid, SIGKILL);
    // Waits until the child is really gone, and its lock with it, before the folder is opened
    // again.
    waitpid(pid, nullptr, 0);
    close(pipeFds[0]);
    close(pipeFds[1]);
    SettingsStore store(path);
    EXPECT_EQ(store.health(), SettingsStore::Health::Saving);
    EXPECT_EQ(store.addInt("isTotalHoneyBees", 1), 8);
}

TEST(SettingsStore, AFileHeldByAnotherProgramIsWaitedForBrieflyThenReported) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    {
        SettingsStore store(path);
        store.setInt("isTotalHoneyBees", 42);
        store.flush();
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    {
        // A program in the middle of writing: the saved values can still be read, but not written.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE settings SET value = 1 WHERE key = 'x'", nullptr, nullptr, nullptr), SQLITE_OK);
        LogCapture log;
        SettingsStore store(path);
        EXPECT_EQ(store.getInt("isTotalHoneyBees"), 42);
        store.setInt("isLevelBestScore2", 3);
        store.flush();  // busy: stays pending, said once
        EXPECT_FALSE(store.problem().empty());
        // An addition that cannot be written waits as an addition, not as this run's total.
        EXPECT_EQ(store.addInt("isTotalHoneyBees", 5), 47);
        ASSERT_EQ(sqlite3_exec(other, "UPDATE settings SET value = 100 WHERE key = 'isTotalHoneyBees'; COMMIT", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        store.flush();  // free again: written now, the addition on what is stored then
        EXPECT_EQ(store.getInt("isTotalHoneyBees"), 105);
        SettingsStore reread(path, SettingsStore::Lock::None);
        EXPECT_EQ(reread.getInt("isLevelBestScore2"), 3);
        EXPECT_EQ(reread.getInt("isTotalHoneyBees"), 105);
    }
    {
        // A program that holds the file exclusively: nothing can be read, the run saves nothing.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        LogCapture log;
        SettingsStore store(path);
        EXPECT_EQ(store.health(), SettingsStore::Health::Busy);
        EXPECT_NE(store.problem().find("locked by another program"), std::string::npos);
        EXPECT_EQ(store.addInt("isTotalHoneyBees", 1), 1);
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        store.flush();  // free again: the addition lands on what is stored
        EXPECT_EQ(store.health(), SettingsStore::Health::Saving);
        EXPECT_EQ(store.getInt("isTotalHoneyBees"), 106);
    }
    sqlite3_close(other);
    EXPECT_EQ(SettingsStore(path).getInt("isTotalHoneyBees"), 106);
}

TEST(SettingsStore, AFileThatCannotBeWrittenIsReportedAndStillRead) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
    TempDir dir;
    const std::string path = dir.file("settings.db");
    {
        SettingsStore store(path);
        store.setInt("isTotalHoneyBees", 12);
        store.flush();
    }
    // Takes write permission from the file but not from the folder, so TempDir can still remove it
    // at the end.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    SettingsStore store(path);
    EXPECT_EQ(store.health(), SettingsStore::Health::Unusable);
    EXPECT_EQ(store.getInt("isTotalHoneyBees"), 12);
}

TEST(SettingsStore, DamagedFilesAreMovedAsideAndAFreshStoreWorks) {
    TempDir dir;
    // A healthy store of several pages, to cut short.
    const std::string source = dir.file("source.db");
    {
        SettingsStore store(source);
        // 400 rows make the file longer than two pages of 4096 bytes, so the half kept below still
        // has an intact first page and looks like a database at its start.
        for (int i = 0; i < 400; ++i) store.setInt("isLevelBestScore" + std::to_string(i), i);
        store.flush();
    }
    const std::string whole = servicetest::readFile(source);
    ASSERT_GT(whole.size(), 8192U);

    struct Case {
        const char* name;
        std::string bytes;
        // Whether the store has to move the file aside; to SQLite an empty file is a valid new
        // database, so it stays in place.
        bool damaged;
    };
    const Case cases[] = {
        {"garbage bytes", std::string(5000, '\x5A'), true},
        {"text file", "isTotalHoneyBees=5\n", true},
        {"truncated database", whole.substr(0, whole.size() / 2 + 100), true},
        {"header only", whole.substr(0, 100), true},
        {"empty file (a fresh database)", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The address difference is the index of the case, so each gets a file of its own,
        // case-0.db, case-1.db and so on. It works only because c is a reference into the array.
        const std::string path = dir.file(std::string("case-") + std::to_string(&c - cases) + ".db");
        servicetest::writeFile(path, c.bytes);
        LogCapture log;
        {
            SettingsStore store(path);
            EXPECT_EQ(store.wasRecovered(), c.damaged);
            // Nothing is salvaged from the truncated copy: the whole file stored 3 for this key,
            // the fresh store gives 0.
            EXPECT_EQ(store.getInt("isLevelBestScore3"), 0);
            store.setInt("isLevelBestScore3", 8);
            store.flush();
        }
        EXPECT_EQ(log.count("moved it to"), c.damaged ? 1 : 0);
        EXPECT_EQ(log.lines().size(), c.damaged ? 1U : 0U);
        if (c.damaged) {
            // The damaged file is kept, byte for byte, beside the new store.
            EXPECT_EQ(servicetest::readFile(path + ".corrupt-1"), c.bytes);
        }
        SettingsStore reopened(path);
        // The flag belongs to the opening that met the damage, not to the file.
        EXPECT_FALSE(reopened.wasRecovered());
        EXPECT_EQ(reopened.getInt("isLevelBestScore3"), 8);
    }

    // A second breakage of one file never overwrites the first one kept aside.
    const std::string path = dir.file("twice.db");
    servicetest::writeFile(path, "first garbage, long enough to not be a database header at all......");
    // With -1 taken, the newly damaged file must go to the next free number, -2.
    servicetest::writeFile(path + ".corrupt-1", "kept earlier");
    LogCapture log;
    SettingsStore store(path);
    EXPECT_TRUE(store.wasRecovered());
    EXPECT_EQ(servicetest::readFile(path + ".corrupt-1"), "kept earlier");
    EXPECT_EQ(servicetest::readFile(path + ".corrupt-2"), "first garbage, long enough to not be a database header at all......");
}

TEST(SettingsStore, BadRowsReadAsTheDefaultWithOneLogLineEach) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    {
        SettingsStore store(path);
        store.setInt("good", 3);
        store.setBool("flag", true);
        store.flush();
    }
    // Three kinds of bad row: a type that is neither int nor bool, text under the int type, and a
    // number above the int limit of 2147483647.
    insertRaw(path, "float", "float", "3");
    insertRaw(path, "text", "int", "'three'");
    insertRaw(path, "huge", "int", "9000000000");
    LogCapture log;
    SettingsStore store(path);
    // The second round reads the same keys again and must add no log line, so the counts below
    // stay at one for each key.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(store.getInt("float", -1), -1);
        EXPECT_EQ(store.getInt("text", -1), -1);
        EXPECT_EQ(store.getInt("huge", -1), -1);
        EXPECT_EQ(store.getInt("flag", -1), -1);      // a bool read as an int
        EXPECT_FALSE(store.getBool("good", false));   // an int read as a bool
    }
    EXPECT_EQ(log.count("\"float\""), 1);
    EXPECT_EQ(log.count("\"text\""), 1);
    EXPECT_EQ(log.count("\"huge\""), 1);
    EXPECT_EQ(log.count("\"flag\""), 1);
    EXPECT_EQ(log.count("\"good\""), 1);
    EXPECT_EQ(log.lines().size(), 5U);
    // The rest of the store is untouched, and bad rows can be overwritten.
    EXPECT_EQ(store.getInt("good"), 3);
    EXPECT_TRUE(store.getBool("flag"));
    EXPECT_FALSE(store.wasRecovered());
    store.setInt("float", 4);
    store.flush();
    // store still holds the folder, so this one opens as a second copy; reading the file is all it
    // needs.
    EXPECT_EQ(SettingsStore(path).getInt("float"), 4);
}

TEST(SettingsStore, KeysThatLookLikeSqlAreJustKeys) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    // The length is given for the key with the NUL, as a string built from the literal alone would
    // stop after nul.
    const std::string keys[] = {"a'; DROP TABLE settings; --", "\"quoted\"", "?1", "%s%n", "", "k\xC3\xA9y",
                                std::string("nul\0inside", 10), std::string(5000, 'k')};
    {
        SettingsStore store(path);
        int i = 0;
        // Each key gets its own number, 1 to 8, so two keys that ended up in one row would show as
        // a wrong value as well as in the entry count.
        for (const auto& k : keys) store.setInt(k, ++i);
        store.flush();
    }
    SettingsStore store(path);
    int i = 0;
    for (const auto& k : keys) EXPECT_EQ(store.getInt(k), ++i) << k.substr(0, 30);
    EXPECT_EQ(store.entries().size(), std::size(keys));
    EXPECT_EQ(store.getInt("nul"), 0);  // a key is compared whole, never cut at a NUL
}

TEST(SettingsStore, DefaultPathFollowsTheUserDataFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/u", "/data/xdg/quorrin/settings.db"},
        {"", "/home/u", "/home/u/.local/share/quorrin/settings.db"},
        {"data/xdg", "/home/u", "/home/u/.local/share/quorrin/settings.db"},  // relative: ignored
        {"./xdg", "/home/u", "/home/u/.local/share/quorrin/settings.db"},
        {nullptr, "/home/u", "/home/u/.local/share/quorrin/settings.db"},
        {nullptr, nullptr, "settings.db"},
    };
    const auto saved = [](const char* name) {
        const char* v = std::getenv(name);
        return v != nullptr ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v) setenv(name, v->c_str(), 1);
        else unsetenv(name);
    };
    const auto xdg = saved("XDG_DATA_HOME");
    const auto home = saved("HOME");
    for (const Case& c : cases) {
        restore("XDG_DATA_HOME", c.xdg ? std::optional<std::string>(c.xdg) : std::nullopt);
        restore("HOME", c.home ? std::optional<std::string>(c.home) : std::nullopt);
        EXPECT_EQ(SettingsStore::defaultPath("quorrin"), c.expected);
    }
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}
