// SettingsStore: the persistent key-value store of saved progress, on SQLite.
// Every value is read from an in-memory copy loaded at open and kept in step with every write, so
// a read costs no file access. flush() makes the writes durable (they survive a crash of the
// process from then on). addInt() adds to a total inside one transaction on the stored value, so
// two writers can never lose each other's additions.
// One data folder has one writer: the store holds a lock beside its file for as long as it is
// open (or, where the platform keeps that lock itself, as the browser's page does, is told who
// holds it). A second store on the same file (another copy of the program) reads the saved
// values but saves nothing, and says so in problem(). A file that is corrupt is moved aside (never
// overwritten) and a fresh store is started; an unreadable value reads as the default and logs
// one line.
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

class StoreLock;

class SettingsStore {
public:
    /// What the store can do with its file.
    enum class Health {
        Saving,         ///< reads and writes reach the file
        AnotherWriter,  ///< another copy holds the data folder: saved values shown, nothing saved
        Busy,           ///< another program kept the file locked: what could be read is shown, nothing saved
        Unusable,       ///< the file could not be opened or written: nothing saved
    };

    /// How the store stands to its data folder's one-writer lock.
    enum class Lock {
        Take,           ///< takes the lock beside the file first; held by another copy, the store only reads
        None,           ///< no lock (tests and tools that know what else has the file open)
        HeldElsewhere,  ///< the platform's own lock (the browser page's) is another copy's: the store only reads
    };

    /// Opens (or creates) the store at the file path; creates missing parent folders. By default
    /// it takes the data folder's one-writer lock first.
    explicit SettingsStore(std::string path, Lock lock = Lock::Take);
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
    /// Adds delta to the stored int (absent = 0), saturating at the int range, in one transaction
    /// that also flushes every pending change. Returns the new value, which reads then give. When
    /// the file cannot be written the addition waits as an addition and the next flush applies it.
    int addInt(const std::string& key, int delta);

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
    /// Whether this run's progress reaches the file.
    Health health() const { return health_; }
    /// The first reason this run does not save, as one sentence for the player; empty while all is well.
    const std::string& problem() const { return problem_; }

    /// The default file of a program: $XDG_DATA_HOME/<program>/settings.db, else
    /// ~/.local/share/<program>/settings.db; settings.db in the working folder without either
    /// (or without a program name).
    static std::string defaultPath(const std::string& program);

private:
    struct Value {
        bool isBool = false;
        int value = 0;
        const char* unreadable = nullptr;  // why a stored row could not be read; it then reads as the default
    };
    int open(bool readOnly);
    void openReadOnly();
    void close();
    int loadAll();
    void moveAside(const char* reason);
    void fail(Health health, const std::string& problem);
    int openWithRetries();
    bool commit();
    bool writePending(std::map<std::string, int>& added);
    bool writeOne(const std::string& key, const Value& value);
    std::optional<int> storedInt(const std::string& key);
    void couldNotWrite(const char* step);
    std::optional<Value> decodeRow(sqlite3_stmt* row, int firstColumn) const;
    void reportOnce(const std::string& key, const char* what) const;
    bool canWrite() const { return db_ != nullptr && health_ == Health::Saving; }

    std::string path_;
    std::unique_ptr<StoreLock> lock_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;  // one key's row
    sqlite3_stmt* upsert_ = nullptr;  // write one key
    sqlite3_stmt* list_ = nullptr;    // every row, by key
    std::map<std::string, Value> values_;   // the in-memory copy every read looks at
    std::map<std::string, Value> pending_;  // written but not yet flushed
    std::map<std::string, int> pendingAdds_;  // additions not yet applied to the stored totals
    mutable std::set<std::string> reported_;  // keys whose bad value was already logged
    bool recovered_ = false;
    Health health_ = Health::Saving;
    std::string problem_;
};

}  // namespace engine
