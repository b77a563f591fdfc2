// The store's open of a damaged file: any bytes as settings.db. The store opens (or moves the file
// aside and starts afresh), reads, writes, adds and flushes without crashing, and what it flushed
// reads back from a second open.
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "FuzzSupport.h"

#include <cstdlib>
#include <filesystem>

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
        if (store.health() == engine::SettingsStore::Health::Saving) {
            engine::SettingsStore again(path, engine::SettingsStore::Lock::None);
            if (again.getInt("isLevelBestScore3") != 8 || again.getInt("isTotalHoneyBees") != total) std::abort();
        }
    }
    std::filesystem::remove_all(folder, ec);
    return 0;
}
