// What the store makes of the files it finds in its folder: a table of another shape, an index
// that lost rows, links planted in place of its files, a lock it cannot take, a file kept busy
// by another copy's flush while it reads.
#include "../engine/ServiceFixture.h"
#include "engine/SettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using engine::SettingsStore;
using servicetest::LogCapture;
using servicetest::TempDir;

namespace {

void runSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::string firstAnswer(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    std::string answer = "(none)";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            answer = text != nullptr ? text : "(null)";
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return answer;
}

constexpr const char* kRightTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value INTEGER NOT NULL)";

// A store file whose primary-key index misses the second row: the index page of the file as it
// was before that row was added. A quick check passes it; reads miss the row, writes double it.
void writeFileWithStaleIndex(const std::string& path) {
    runSql(path, std::string(kRightTable) + "; INSERT INTO settings VALUES ('isLevelBestScore3', 'int', 8)");
    const std::string before = servicetest::readFile(path);
    runSql(path, "INSERT INTO settings VALUES ('isTotalHoneyBees', 'int', 5)");
    std::string after = servicetest::readFile(path);
    const size_t page = 4096;
    ASSERT_EQ(firstAnswer(path, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_settings_1'"), "3");
    ASSERT_GE(after.size(), 3 * page);
    after.replace(2 * page, page, before.substr(2 * page, page));
    servicetest::writeFile(path, after);
    ASSERT_EQ(firstAnswer(path, "PRAGMA quick_check"), "ok");
    ASSERT_NE(firstAnswer(path, "PRAGMA integrity_check"), "ok");
}

}  // namespace

TEST(StoreFile, TablesOfAnotherShapeAreMendedOrMovedAside) {
    struct Case {
        const char* name;
        std::string sql;
        bool movedAside;
        int honey;  // what isTotalHoneyBees reads at open
    };
    const Case cases[] = {
        // Every number stored as text, and every read refusing it: the first start ran again each time.
        {"value column of TEXT", "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value TEXT NOT NULL);"
                                 "INSERT INTO settings VALUES ('isTotalHoneyBees', 'int', '14'), ('PG_FirstTimeLaunch', 'bool', '1'),"
                                 " ('junk', 'int', 'twelve')",
         false, 14},
        {"no primary key", "CREATE TABLE settings (key TEXT, type TEXT, value INTEGER);"
                           "INSERT INTO settings VALUES ('isTotalHoneyBees', 'int', 3), ('isTotalHoneyBees', 'int', 4)",
         false, 4},
        {"columns of another table", "CREATE TABLE settings (name TEXT, score REAL); INSERT INTO settings VALUES ('x', 1.5)", true, 0},
        {"a view of that name", "CREATE TABLE t (key, type, value); CREATE VIEW settings AS SELECT * FROM t", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("settings.db");
        runSql(path, c.sql);
        LogCapture log;
        {
            SettingsStore store(path);
            EXPECT_EQ(store.health(), SettingsStore::Health::Saving);
            EXPECT_EQ(store.wasRecovered(), c.movedAside);
            EXPECT_EQ(store.getInt("isTotalHoneyBees"), c.honey);
            EXPECT_EQ(store.addInt("isTotalHoneyBees", 1), c.honey + 1);
        }
        EXPECT_EQ(log.count(c.movedAside ? "moved it to" : "rebuilt it keeping every readable row"), 1);
        EXPECT_EQ(fs::exists(path + ".corrupt-1"), c.movedAside);
        const SettingsStore again(path);
        EXPECT_FALSE(again.wasRecovered());
        EXPECT_EQ(again.getInt("isTotalHoneyBees"), c.honey + 1);
        EXPECT_EQ(firstAnswer(path, "SELECT count(*) FROM settings WHERE key = 'isTotalHoneyBees'"), "1");
    }
}

TEST(StoreFile, AnIndexThatLostRowsIsRebuiltAndNothingIsDoubled) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    writeFileWithStaleIndex(path);
    LogCapture log;
    {
        SettingsStore store(path);
        EXPECT_FALSE(store.wasRecovered());
        EXPECT_EQ(store.getInt("isTotalHoneyBees"), 5);
        EXPECT_EQ(store.addInt("isTotalHoneyBees", 2), 7);
        EXPECT_EQ(store.getInt("isLevelBestScore3"), 8);
    }
    EXPECT_EQ(log.count("rebuilt it"), 1);
    EXPECT_EQ(firstAnswer(path, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(firstAnswer(path, "SELECT count(*) FROM settings"), "2");
    EXPECT_EQ(SettingsStore(path).getInt("isTotalHoneyBees"), 7);
}

TEST(StoreFile, LinksInPlaceOfItsFilesAreNeverFollowed) {
    TempDir dir;
    const fs::path elsewhere = dir.path() / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path folder = dir.path() / "data";
    fs::create_directories(folder);
    const std::string path = (folder / "settings.db").string();
    // Dangling links to files the store would otherwise create, and a link to a file it would change.
    fs::create_symlink(elsewhere / "made.db", path);
    fs::create_symlink(elsewhere / "made.lock", path + ".lock");
    servicetest::writeFile(elsewhere / "precious", "keep me");
    fs::create_symlink(elsewhere / "precious", path + "-journal");
    {
        LogCapture log;
        SettingsStore store(path);
        EXPECT_EQ(store.health(), SettingsStore::Health::Saving);
        EXPECT_TRUE(store.wasRecovered());
        EXPECT_EQ(store.addInt("isTotalHoneyBees", 3), 3);
        EXPECT_EQ(log.count("symbolic link"), 2);
    }
    EXPECT_FALSE(fs::exists(elsewhere / "made.db"));
    EXPECT_FALSE(fs::exists(elsewhere / "made.lock"));
    EXPECT_EQ(servicetest::readFile(elsewhere / "precious"), "keep me");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path + ".corrupt-1")));  // the link, kept aside as it was
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(path)));
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(path + ".lock")));
    EXPECT_EQ(SettingsStore(path).getInt("isTotalHoneyBees"), 3);
}

TEST(StoreFile, ALockThatCannotBeTakenMakesNoSilentWriter) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    {
        SettingsStore seed(path);
        seed.setInt("isLevelBestScore2", 4);
        seed.setInt("isTotalHoneyBees", 10);
        seed.flush();
    }
    fs::remove(path + ".lock");
    fs::create_directories(path + ".lock");  // a folder where the lock file goes
    LogCapture log;
    SettingsStore first(path);
    SettingsStore second(path);
    for (SettingsStore* s : {&first, &second}) {
        EXPECT_EQ(s->health(), SettingsStore::Health::NoLock);
        EXPECT_NE(s->problem().find("could not be locked"), std::string::npos);
        EXPECT_EQ(s->getInt("isLevelBestScore2"), 4);  // the saved progress, shown
    }
    // Both play; neither writes while the other may, and neither lowers what the other saved.
    first.raiseInt("isLevelBestScore2", 2);
    second.raiseInt("isLevelBestScore2", 3);
    first.addInt("isTotalHoneyBees", 5);
    second.addInt("isTotalHoneyBees", 7);
    EXPECT_EQ(SettingsStore(path, SettingsStore::Lock::None).getInt("isTotalHoneyBees"), 10);
    EXPECT_TRUE(first.finish());
    EXPECT_TRUE(second.finish());
    const SettingsStore after(path, SettingsStore::Lock::None);
    EXPECT_EQ(after.getInt("isLevelBestScore2"), 4);
    EXPECT_EQ(after.getInt("isTotalHoneyBees"), 22);
}

TEST(StoreFile, ASecondCopyReadsThroughTheFirstOnesFlushNeverShowingZeros) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    auto first = std::make_unique<SettingsStore>(path);
    first->setInt("isTotalHoneyBees", 14);
    first->setInt("isLevelBestScore1", 6);
    first->flush();
    struct Case {
        int heldMs;
        bool readable;
    };
    // A flush of the first copy held long (its write-ahead log lets readers through, however
    // long); then, the first copy gone, another program holding the file with a rollback journal
    // past the reader's patience (about 3 s).
    for (const Case c : {Case{900, true}, Case{4500, false}}) {
        SCOPED_TRACE(c.heldMs);
        if (!c.readable) first.reset();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            sqlite3* db = nullptr;
            sqlite3_open(path.c_str(), &db);
            // Alone on the file, it keeps a rollback journal of its own: its write locks readers out.
            if (!c.readable) sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
            sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
            (void)!write(ready[1], "r", 1);
            usleep(static_cast<useconds_t>(c.heldMs) * 1000);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            _exit(0);
        }
        char r = 0;
        ASSERT_EQ(read(ready[0], &r, 1), 1);
        LogCapture log;
        // The first copy holds the folder's lock; once it is gone the lock is taken here.
        SettingsStore second(path, c.readable ? SettingsStore::Lock::Take : SettingsStore::Lock::HeldElsewhere);
        EXPECT_EQ(second.health(), SettingsStore::Health::AnotherWriter);
        if (c.readable) {
            EXPECT_EQ(second.getInt("isTotalHoneyBees"), 14);
            EXPECT_EQ(second.getInt("isLevelBestScore1"), 6);
            EXPECT_NE(second.problem().find("This copy shows it"), std::string::npos);
        } else {
            EXPECT_NE(second.problem().find("could not be read just now"), std::string::npos);
        }
        waitpid(pid, nullptr, 0);
        close(ready[0]);
        close(ready[1]);
    }
}
