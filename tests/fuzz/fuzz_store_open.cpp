// The store's open of a damaged file: any bytes as settings.db. The store opens (or mends the
// file, or moves it aside and starts afresh), reads, writes, adds and flushes without crashing;
// then a second open must read back every value the first one holds, one row per key, from a
// file that passes the full integrity check.
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "FuzzSupport.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

// The file's own answer to one query, as text ("" when it gives none).
std::string answer(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            if (t != nullptr) text = t;
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](std::string_view, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const auto folder = fuzz::workFolder() / "store";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    const std::string path = (folder / "settings.db").string();
    fuzz::writeInput(path, data, size);
    {
        engine::SettingsStore store(path);
        for (const auto& e : store.entries()) (void)(e.isBool ? store.getBool(e.key) : store.getInt(e.key) != 0);
        (void)store.getInt("isTotalHoneyBees");
        store.setInt("isLevelBestScore3", 8);
        store.setBool("BeefarmFirst", true);
        store.flush();
        const int total = store.addInt("isTotalHoneyBees", 5);
        const int best = store.raiseInt("isLevelBestScore4", 3);
        if (store.health() == engine::SettingsStore::Health::Saving) {
            if (store.unsaved() || answer(path, "PRAGMA integrity_check") != "ok") std::abort();
            if (answer(path, "SELECT count(*) FROM settings WHERE key = 'isTotalHoneyBees'") != "1") std::abort();
            const engine::SettingsStore again(path, engine::SettingsStore::Lock::None);
            if (again.getInt("isLevelBestScore3") != 8 || !again.getBool("BeefarmFirst") ||
                again.getInt("isTotalHoneyBees") != total || again.getInt("isLevelBestScore4") != best) {
                std::abort();
            }
            // Everything the first open shows, the second reads back the same.
            const auto shown = store.entries();
            const auto read = again.entries();
            if (shown.size() != read.size()) std::abort();
            for (size_t i = 0; i < shown.size(); ++i) {
                if (shown[i].key != read[i].key || shown[i].isBool != read[i].isBool || shown[i].value != read[i].value) std::abort();
            }
        }
    }
    std::filesystem::remove_all(folder, ec);
    return 0;
}
