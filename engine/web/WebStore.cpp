// A thin SQLite file system layer over the default one: the same files, plus a note to the page
// after each sync, so the page copies the store into IndexedDB as soon as the browser allows.
#include "engine/web/Web.h"

#include "engine/Log.h"
#include "engine/web/WebPage.h"

#include <sqlite3.h>

#include <cstddef>

namespace engine::sdl {

namespace {

// Our file: SQLite's own file of the wrapped layer follows this header in the same block.
struct alignas(8) WatchedFile {
    sqlite3_file base;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_vfs* wrapped = nullptr;
sqlite3_vfs watching{};
sqlite3_io_methods methods{};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<WatchedFile*>(f)->real(); }

int watchedSync(sqlite3_file* f, int flags) {
    const int rc = real(f)->pMethods->xSync(real(f), flags);
    if (rc == SQLITE_OK) page::storeWritten();
    return rc;
}

int watchedClose(sqlite3_file* f) {
    const int rc = real(f)->pMethods->xClose(real(f));
    f->pMethods = nullptr;
    return rc;
}

// clang-format off
int watchedRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); }
int watchedWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xWrite(real(f), b, n, o); }
int watchedTruncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
int watchedFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int watchedLock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int watchedUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int watchedCheckReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int watchedFileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int watchedSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int watchedDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
// clang-format on

int watchedOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<WatchedFile*>(f);
    file->base.pMethods = nullptr;
    const int rc = wrapped->xOpen(wrapped, name, file->real(), flags, outFlags);
    // SQLite closes a file only when its methods are set, so a failed open sets none.
    if (rc == SQLITE_OK && file->real()->pMethods != nullptr) file->base.pMethods = &methods;
    return rc;
}

int watchedDelete(sqlite3_vfs*, const char* name, int syncDir) {
    const int rc = wrapped->xDelete(wrapped, name, syncDir);
    // The end of a flush deletes the rollback journal: that is a change worth copying too.
    if (rc == SQLITE_OK) page::storeWritten();
    return rc;
}

}  // namespace

bool watchStoreWrites() {
    if (wrapped != nullptr) return true;
    wrapped = sqlite3_vfs_find(nullptr);
    if (wrapped == nullptr) {
        engine::log("SQLite has no file system layer; progress will not be copied to the browser's storage");
        return false;
    }
    methods.iVersion = 1;
    methods.xClose = watchedClose;
    methods.xRead = watchedRead;
    methods.xWrite = watchedWrite;
    methods.xTruncate = watchedTruncate;
    methods.xSync = watchedSync;
    methods.xFileSize = watchedFileSize;
    methods.xLock = watchedLock;
    methods.xUnlock = watchedUnlock;
    methods.xCheckReservedLock = watchedCheckReservedLock;
    methods.xFileControl = watchedFileControl;
    methods.xSectorSize = watchedSectorSize;
    methods.xDeviceCharacteristics = watchedDeviceCharacteristics;

    watching = *wrapped;
    watching.iVersion = 1;  // no system-call overrides: they would bypass the wrapped layer's files
    watching.zName = "flush-watched";
    watching.pNext = nullptr;
    watching.szOsFile = static_cast<int>(sizeof(WatchedFile)) + wrapped->szOsFile;
    watching.xOpen = watchedOpen;
    watching.xDelete = watchedDelete;
    const int rc = sqlite3_vfs_register(&watching, 1);
    if (rc != SQLITE_OK) {
        engine::log("could not watch the store's writes: %s", sqlite3_errstr(rc));
        return false;
    }
    return true;
}

}  // namespace engine::sdl
