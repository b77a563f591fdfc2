// SettingsStore: the persistent key-value store of saved progress, on SQLite.
// Reads see writes at once; flush() makes them durable (they survive a crash of the process from
// then on). Two processes on one file lose no flushed write: a flush writes only the keys this
// process changed. A file that cannot be opened or is corrupt is moved aside (never overwritten)
// and a fresh store is started; an unreadable value reads as the default and logs one line.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsStore {
public:
    /// Opens (or creates) the store at the file path; creates missing parent folders.
    explicit SettingsStore(std::string path);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// The value of a bool key, or `fallback` (false) when absent.
    bool getBool(const std::string& key, bool fallback = false) const;
    /// The value of an int key, or `fallback` (0) when absent.
    int getInt(const std::string& key, int fallback = 0) const;
    /// Writes a bool; readable at once, durable after flush().
    void setBool(const std::string& key, bool value);
    /// Writes an int; readable at once, durable after flush().
    void setInt(const std::string& key, int value);
    /// Writes every pending change to disk in one transaction.
    void flush();

    /// A stored value for introspection: its type and value.
    struct Entry {
        std::string key;
        bool isBool = false;
        int value = 0;
    };
    /// Every key that exists (flushed or pending), sorted by key.
    std::vector<Entry> entries() const;
    /// The file path.
    const std::string& path() const { return path_; }
    /// True when the file was found broken at open and moved aside.
    bool wasRecovered() const { return recovered_; }

    /// The default file of a program: $XDG_DATA_HOME/<program>/settings.db, else
    /// ~/.local/share/<program>/settings.db; settings.db in the working folder without either
    /// (or without a program name).
    static std::string defaultPath(const std::string& program);

private:
    struct Pending {
        bool isBool;
        int value;
    };
    int open();
    void close();
    void moveAside(const char* reason);
    std::optional<Entry> readStored(const std::string& key) const;
    std::optional<Entry> decodeRow(sqlite3_stmt* row, int firstColumn, const std::string& key) const;
    void reportOnce(const std::string& key, const char* what) const;

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;  // one key's row
    sqlite3_stmt* upsert_ = nullptr;  // write one key
    sqlite3_stmt* list_ = nullptr;    // every row, by key
    std::map<std::string, Pending> pending_;
    mutable std::set<std::string> reported_;  // keys whose bad value was already logged
    bool recovered_ = false;
};

}  // namespace engine
