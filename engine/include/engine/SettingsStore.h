// SettingsStore: the persistent key-value store of saved progress, on SQLite.
// Every value is read from an in-memory copy loaded at open and kept in step with every write, so
// a read costs no file access. flush() makes the writes durable (they survive a crash of the
// process from then on). addInt() adds to a total and raiseInt() raises a best inside one
// transaction on the stored value, so two copies can never lose each other's progress.
// One data folder has one writer: the store holds a lock beside its file while it writes (or,
// where the platform keeps that lock itself, as the browser's page does, is told who holds it).
// A store that cannot write (another copy holds the folder, the lock or the file cannot be had)
// shows the saved values and keeps what this run earns as additions and maxima: it takes the
// folder over as soon as the lock is free, and at its end hands them to the file as such, which
// never lowers a stored value. Where the platform ends a copy without a word (a browser tab), the
// copy hands what it owes (owed()) to the platform, and the writer takes it over later
// (takeHandOver()), once only per hand-over: a mark in the file lands in the same transaction.
// A write that fails stays pending and is tried again at the next
// flush, by tick() and at finish(). A window that must not wait for the disk lets the writer commit
// on a worker (setCommitsInBackground()). A file that is corrupt (or a link) is moved aside, never
// overwritten, and a fresh store is started; an unreadable value reads as the default and logs
// one line.
#pragma once

#include <future>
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
class StoreCheckpoint;

class SettingsStore {
public:
    /// What the store can do with its file.
    enum class Health {
        Saving,         ///< reads and writes reach the file
        AnotherWriter,  ///< another copy holds the data folder: saved values shown, nothing saved
        NoLock,         ///< the folder's lock could not be taken: saved values shown, kept until the end
        Busy,           ///< another program kept the file locked: what could be read is shown, tried again
        Unusable,       ///< the file could not be opened or written: tried again
        WriteFailing,   ///< the last flush failed (a full disk): the changes are kept and tried again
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
    /// Writes every pending change to disk in one transaction (in the background: starts it).
    void flush();
    /// Adds delta to the stored int (absent = 0), saturating at the int range, in one transaction
    /// that also flushes every pending change. Returns the new value, which reads then give. When
    /// the file cannot be written the addition waits as an addition and the next flush applies it.
    /// With commits in the background the value is this run's own until the commit lands (what
    /// other copies handed to the file shows from then on).
    int addInt(const std::string& key, int delta);
    /// Raises the stored int to at least value (a best score) in one transaction that also flushes
    /// every pending change; returns the value reads give from then on.
    int raiseInt(const std::string& key, int value);

    /// True while changes that were flushed (or added, or raised) have not reached the file,
    /// a commit on the worker included. A write never flushed is no such change: as before, it is
    /// lost with the process.
    bool unsaved() const { return owed_ && (hasPending() || flight_.valid()); }
    /// A window's frame must not wait for the disk: with this on, the writer's flushes (and
    /// additions and raises) commit on a worker thread, on the store's connection, and the frame
    /// goes on at once. Reads give the new values at once as always; unsaved() stays true until the
    /// commit has landed, and what it brings (other copies' totals, or a failure in health() and
    /// problem()) is taken in at the next call of tick() or of any write. Only the writer of a file
    /// with a write-ahead log commits in the background; everything else, finish() and hand-overs
    /// wait as before. Off by default: a program stepped on a virtual clock keeps every flush exact.
    void setCommitsInBackground(bool on);
    /// Real time passing (seconds since the last call): every few seconds, while changes are
    /// unsaved or another copy held the folder, the store tries again.
    void tick(double seconds);
    /// The run's end: the unsaved changes are tried once more; a store that could not write hands
    /// its additions and maxima to the file (taking the folder first when it is free). True when
    /// nothing is left unsaved.
    bool finish();
    /// The platform's own lock (the page's) has come to this copy: the store takes the folder over.
    /// With a hand-over id, what this copy kept lands as that hand-over (marked in the same
    /// transaction), so that a record of it the platform still holds is never taken over again.
    void platformLockGranted(const std::string& handOverId = {});

    /// A floor for a stored value: a best or a flag, which a hand-over raises to and never lowers.
    struct Floor {
        bool isBool = false;
        int value = 0;
    };
    /// What a copy that cannot write keeps for the file: additions to totals and floors.
    struct Owed {
        std::map<std::string, int> additions;
        std::map<std::string, Floor> floors;
        bool empty() const { return additions.empty() && floors.empty(); }
    };
    /// This copy's unsaved progress while it cannot write; empty for the writer.
    Owed owed() const;
    /// The writer takes over what another copy owed when it ended (`id` names that copy's record),
    /// in one transaction with the mark of `id`: a hand-over already marked adds nothing again.
    /// True once it is in the file (now or before); false when it could not be written now.
    bool takeHandOver(const std::string& id, const Owed& owed);
    /// Drops the mark of a hand-over whose record is gone: no record can bring it back.
    void forgetHandOver(const std::string& id);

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
    /// True when the file was found broken (or a link) at open and moved aside.
    bool wasRecovered() const { return recovered_; }
    /// Whether this run's progress reaches the file.
    Health health() const { return health_; }
    /// Why this run's progress does not reach the file now, as one sentence for the player; empty
    /// while all is well (it clears once saving works again).
    const std::string& problem() const { return problem_; }
    /// Desktop: waits (at most `seconds`) until every commit is copied from the write-ahead log
    /// into the file, as the checkpoint worker does shortly after each; true when none waits.
    /// For tests: a commit is safe from a killed process before that.
    bool settleCheckpoints(double seconds);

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
    /// A write waiting for the file: its value, or (written without the file's current values,
    /// or as a best) only a floor for the stored one.
    struct Change {
        bool raise = false;
        bool isBool = false;
        int value = 0;
    };
    /// A commit that did not land: the step, and SQLite's message.
    struct Failure {
        const char* step = nullptr;
        std::string why;
    };
    /// What a commit on the worker brings back.
    struct Landing {
        bool ok = false;
        std::map<std::string, Value> merged;  // totals and bests as the file holds them now
        Failure failure;
    };
    /// A commit on the worker: the changes it carries, until it lands.
    struct Flight {
        std::map<std::string, Change> changes;
        std::map<std::string, int> additions;
    };
    int open(bool readOnly, bool mayMend);
    int openFile(bool readOnly, bool mayMend, bool alone);
    bool readForShow();
    int openAsWriter();
    int openWithRetries(bool mayMend);
    void close();
    int loadAll(bool replace);
    void moveAside(const char* reason);
    void refuseLinks();
    int chooseJournal(bool alone);
    void shareAgain();
    void fail(Health health, const std::string& problem);
    void recover();
    bool becomeWriter();
    bool handOver();
    bool commit();
    void commitSoon();
    bool canCommitInBackground() const;
    void launch();
    void land(bool wait);
    void putBack();
    void takeLanded(const std::map<std::string, Value>& merged);
    bool transact(const std::string& mark, const std::map<std::string, Change>& changes,
                  const std::map<std::string, int>& additions, std::map<std::string, Value>& merged, Failure& failure,
                  bool quiet);
    bool writePending(const std::map<std::string, Change>& changes, const std::map<std::string, int>& additions,
                      std::map<std::string, Value>& merged, bool quiet);
    bool writeOne(const std::string& key, const Value& value, bool quiet);
    std::optional<Value> stored(const std::string& key);
    Failure failureOf(const char* step) const;
    void couldNotWrite(const Failure& failure);
    void change(const std::string& key, bool isBool, int value, bool raise);
    std::optional<Value> decodeRow(sqlite3_stmt* row, int firstColumn) const;
    void reportOnce(const std::string& key, const char* what) const;
    bool canWrite() const { return db_ != nullptr && writer_; }
    bool hasPending() const { return !pending_.empty() || !pendingAdds_.empty(); }
    std::string folder() const;

    std::string path_;
    Lock lockMode_;
    std::unique_ptr<StoreLock> lock_;
    sqlite3* db_ = nullptr;
    // Desktop: the write-ahead log's checkpoints, made on a worker (StoreCheckpoint.h).
    std::unique_ptr<StoreCheckpoint> checkpoint_;
    bool alone_ = false;  // held alone (its log's index in memory) for want of room beside it
    sqlite3_stmt* select_ = nullptr;  // one key's row
    sqlite3_stmt* upsert_ = nullptr;  // write one key
    sqlite3_stmt* list_ = nullptr;    // every row, by key
    std::map<std::string, Value> values_;     // the in-memory copy every read looks at
    std::map<std::string, Change> pending_;   // written but not yet flushed
    std::map<std::string, int> pendingAdds_;  // additions not yet applied to the stored totals
    mutable std::set<std::string> reported_;  // keys whose bad value was already logged
    bool writer_ = false;           // this store owns the file: its plain writes are the values
    bool owed_ = false;             // a flush was asked for and the pending changes have not landed
    bool platformGranted_ = false;  // the platform's lock came to this copy after open
    std::string ownHandOver_;       // the hand-over this copy's kept progress lands as, until it has
    // Background commits (setCommitsInBackground): the one on the worker, and what it carries.
    // While it runs, only the worker uses the connection; every other use of it waits for it first.
    bool inBackground_ = false;
    Flight flying_;
    std::future<Landing> flight_;
    bool flushAgain_ = false;       // a flush was asked for while the commit ran: another follows it
    bool recovered_ = false;
    double sinceAttempt_ = 0;       // real seconds since the last try to reach the file
    Health health_ = Health::Saving;
    std::string problem_;
};

}  // namespace engine
