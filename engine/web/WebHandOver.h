// The saved progress a tab without the page's one-writer lock owes, as the page keeps it while the
// tab lives (a record in the site's localStorage, in JSON), and the writer taking such a record
// over once that tab has gone. See SettingsStore::owed() and SettingsStore::takeHandOver().
#pragma once

#include <string>

namespace engine {
class SettingsStore;
}

namespace engine::sdl {

/// The store's owed progress as a record: {"additions": {key: n}, "floors": {key: {"bool": b,
/// "value": n}}}; empty when it owes nothing (or writes itself).
std::string owedRecord(const SettingsStore& store);

enum class HandOverResult {
    Landed,      ///< in the file (now, or it had been before)
    TryLater,    ///< the store could not write it now
    Unreadable,  ///< not a record: nothing in it can be taken over
};
/// Takes over the record of the tab named `id` (its copy's hand-over id).
HandOverResult takeHandOverRecord(SettingsStore& store, const std::string& id, const std::string& record);

}  // namespace engine::sdl
