// The store committing on its worker, as the window has it: a flush never waits for the file, the
// commit lands later with what other copies left in the file, and a commit that fails keeps every
// change, in the order it was made, for the next try. A second connection holding the file's write
// lock keeps a commit from landing for as long as the test needs.
#include "engine/SettingsStore.h"

#include "ServiceFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using engine::SettingsStore;
using servicetest::LogCapture;
using servicetest::TempDir;

namespace {

constexpr const char* kTotal = "isTotalHoneyBees";

// Another program on the same file: it can hold the write lock and write rows past the store.
class OtherConnection {
public:
    explicit OtherConnection(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        sqlite3_busy_timeout(db_, 2000);
    }
    ~OtherConnection() {
        release();
        sqlite3_close(db_);
    }
    void hold() { held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK; }
    bool held() const { return held_; }
    void release() {
        if (held_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        held_ = false;
    }
    void run(const std::string& sql) {
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    }
    // The value the file holds for a key, -1 when absent.
    int value(const std::string& key) {
        sqlite3_stmt* stmt = nullptr;
        int out = -1;
        if (sqlite3_prepare_v2(db_, "SELECT value FROM settings WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW) out = sqlite3_column_int(stmt, 0);
        }
        sqlite3_finalize(stmt);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

// Ticks the store as a window does, about every millisecond with 10 ms passing each time (a commit
// that failed on a slow machine is tried again soon), until `done`, for at most 20 s.
bool tickUntil(SettingsStore& store, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        store.tick(0.01);
    }
    return true;
}

// A store with a seeded total of 10, committing in the background.
struct Background : ::testing::Test {
    TempDir dir;
    std::string path = dir.file("settings.db");
    std::unique_ptr<SettingsStore> store;
    void SetUp() override {
        {
            SettingsStore seed(path, SettingsStore::Lock::None);
            seed.setInt(kTotal, 10);
            seed.flush();
        }
        store = std::make_unique<SettingsStore>(path, SettingsStore::Lock::None);
        store->setCommitsInBackground(true);
    }
};

}  // namespace

TEST_F(Background, AFlushReturnsWhileTheFileIsLockedAndLandsOnceItIsFree) {
    OtherConnection other(path);
    other.hold();
    ASSERT_TRUE(other.held());
    store->setBool("isLevelFirstTime3", true);
    store->flush();
    // Committed in the frame, this flush would have waited for the lock and failed.
    EXPECT_EQ(store->health(), SettingsStore::Health::Saving);
    EXPECT_TRUE(store->unsaved());
    EXPECT_TRUE(store->getBool("isLevelFirstTime3"));
    // Written and flushed again while the first commit waits: it follows that one.
    store->setInt("isLevelBestScore2", 40);
    store->flush();
    EXPECT_EQ(store->addInt(kTotal, 5), 15);
    other.release();

    ASSERT_TRUE(tickUntil(*store, [&] { return !store->unsaved(); }));
    EXPECT_EQ(store->health(), SettingsStore::Health::Saving);
    EXPECT_EQ(other.value("isLevelFirstTime3"), 1);
    EXPECT_EQ(other.value("isLevelBestScore2"), 40);
    EXPECT_EQ(other.value(kTotal), 15);
}

TEST_F(Background, ALandedCommitBringsWhatOthersAddedAndKeepsWhatWasWrittenMeanwhile) {
    OtherConnection other(path);
    // Another copy's hand-over went into the file past this store.
    other.run("UPDATE settings SET value = value + 100 WHERE key = 'isTotalHoneyBees'");
    other.hold();
    EXPECT_EQ(store->addInt(kTotal, 2), 12);  // this run's own view until the file answers
    store->addInt(kTotal, 1);                 // meanwhile
    store->raiseInt("isLevelBestScore4", 30);
    other.release();
    ASSERT_TRUE(tickUntil(*store, [&] { return !store->unsaved(); }));
    EXPECT_EQ(store->getInt(kTotal), 113);
    EXPECT_EQ(other.value(kTotal), 113);
    EXPECT_EQ(store->getInt("isLevelBestScore4"), 30);
    EXPECT_EQ(other.value("isLevelBestScore4"), 30);
}

TEST_F(Background, AWriteNeverFlushedIsNotCountedUnsavedOnceTheCommitLands) {
    OtherConnection other(path);
    other.hold();
    store->setInt("isLevelBestScore1", 7);
    store->flush();
    store->setInt("isLevelBestScore5", 9);  // written while the commit waits, never flushed
    other.release();
    ASSERT_TRUE(tickUntil(*store, [&] { return !store->unsaved(); }));
    EXPECT_EQ(other.value("isLevelBestScore1"), 7);
    EXPECT_EQ(other.value("isLevelBestScore5"), -1);
    EXPECT_EQ(store->getInt("isLevelBestScore5"), 9);
}

// The lock is held past the worker's wait for it: the commit fails, and what it carried goes back
// under what was written while it waited. Space (the lock) returns; the retry lands it all.
TEST_F(Background, ACommitThatFailsKeepsItsChangesUnderTheLaterOnes) {
    struct Case {
        const char* name;
        std::function<void(SettingsStore&)> first, later;
        int expected;  // the total in the file at the end (10 stored before)
    };
    const Case cases[] = {
        {"a total set, then an addition", [](SettingsStore& s) { s.setInt(kTotal, 50), s.flush(); },
         [](SettingsStore& s) { s.addInt(kTotal, 3); }, 53},
        {"two additions", [](SettingsStore& s) { s.addInt(kTotal, 4); }, [](SettingsStore& s) { s.addInt(kTotal, 3); }, 17},
        {"an addition, then a total set", [](SettingsStore& s) { s.addInt(kTotal, 4); },
         [](SettingsStore& s) { s.setInt(kTotal, 1), s.flush(); }, 1},
        {"a total set, then a lower floor", [](SettingsStore& s) { s.setInt(kTotal, 9), s.flush(); },
         [](SettingsStore& s) { s.raiseInt(kTotal, 6); }, 9},
        {"a total set, then a higher floor", [](SettingsStore& s) { s.setInt(kTotal, 5), s.flush(); },
         [](SettingsStore& s) { s.raiseInt(kTotal, 7); }, 7},
        {"a floor under the stored value, then another", [](SettingsStore& s) { s.raiseInt(kTotal, 8); },
         [](SettingsStore& s) { s.raiseInt(kTotal, 9); }, 10},
        {"a floor, then a total set", [](SettingsStore& s) { s.raiseInt(kTotal, 80); },
         [](SettingsStore& s) { s.setInt(kTotal, 2), s.flush(); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        const std::string file = caseDir.file("settings.db");
        {
            SettingsStore seed(file, SettingsStore::Lock::None);
            seed.setInt(kTotal, 10);
            seed.flush();
        }
        LogCapture logs;
        SettingsStore s(file, SettingsStore::Lock::None);
        s.setCommitsInBackground(true);
        OtherConnection other(file);
        other.hold();
        ASSERT_TRUE(other.held());
        c.first(s);
        c.later(s);
        const int shown = s.getInt(kTotal);
        ASSERT_TRUE(tickUntil(s, [&] { return s.health() == SettingsStore::Health::WriteFailing; }));
        EXPECT_TRUE(s.unsaved());
        EXPECT_EQ(s.getInt(kTotal), shown);
        other.release();
        s.tick(5.0);  // the retry
        EXPECT_FALSE(s.unsaved());
        EXPECT_EQ(s.health(), SettingsStore::Health::Saving);
        EXPECT_EQ(other.value(kTotal), c.expected);
        EXPECT_EQ(s.getInt(kTotal), c.expected);
    }
}

TEST_F(Background, TheEndWaitsForTheCommitOnTheWorkerAndSavesTheRest) {
    OtherConnection other(path);
    other.hold();
    store->addInt(kTotal, 6);
    store->setBool("isLevelFirstTime6", true);
    store->flush();
    store->setInt("isLevelBestScore6", 12);
    store->flush();  // follows the first commit
    other.release();
    // The store closes at once: a commit under way lands first, and the rest follows it.
    store.reset();
    SettingsStore reopened(path, SettingsStore::Lock::None);
    EXPECT_EQ(reopened.getInt(kTotal), 16);
    EXPECT_TRUE(reopened.getBool("isLevelFirstTime6"));
    EXPECT_EQ(reopened.getInt("isLevelBestScore6"), 12);
}
