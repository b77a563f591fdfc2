// The saved progress a copy that cannot write owes, as a record in JSON that outlives the copy
// (the browser page keeps it in the site's localStorage while a tab without the one-writer lock
// lives), and the writer taking such a record over once that copy has gone. See
// SettingsStore::owed() and SettingsStore::takeHandOver().
#pragma once

#include <string>

namespace engine {
class SettingsStore;
}

namespace engine {

/// The store's owed progress as a record: {"additions": {key: n}, "floors": {key: {"bool": b,
/// "value": n}}}; empty when it owes nothing (or writes itself).
std::string owedRecord(const SettingsStore& store);

enum class HandOverResult {
    Landed,      ///< in the file (now, or it had been before)
    TryLater,    ///< the store could not write it now
    Unreadable,  ///< not a record: nothing in it can be taken over
};
/// Takes over the record of the copy named `id` (its hand-over id).
HandOverResult takeHandOverRecord(SettingsStore& store, const std::string& id, const std::string& record);

}  // namespace engine
