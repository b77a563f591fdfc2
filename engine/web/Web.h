// The browser build of the backend, as a program sees it: the same SDL backend (Desktop.h) run by
// the browser's frame loop in the page's canvas, with the page's own services: the leave dialog,
// downloads, new tabs, progress kept in IndexedDB, and the scripted mode through the page's
// script entry. This header includes neither SDL nor emscripten. See engine/BACKEND.md.
#pragma once

#include "engine/sdl/Desktop.h"

#include <optional>

namespace engine::sdl {

/// What the page's address asks for: "?script" opens it for a script (no real-time steps),
/// "seed=N" fixes the random seed; and whether another tab or window of the site holds the saved
/// progress (the page takes its one-writer lock before the program starts).
struct PageRequest {
    bool scripted = false;
    std::optional<unsigned> seed;
    bool storeHeldElsewhere = false;
};
PageRequest pageRequest();

/// The folder the page keeps in the browser's IndexedDB: the settings store lives here.
inline constexpr const char* kPageDataDir = "/data";
/// A folder of this visit only: pictures offered as downloads are written here first.
inline constexpr const char* kPageScratchDir = "/tmp";

/// Makes every flush of the settings store reach the page's IndexedDB copy as soon as the browser
/// allows (the page copies the data folder after each sync SQLite asks for). Call before the
/// Engine is made. False (logged) when SQLite offers no file layer to watch.
bool watchStoreWrites();

/// Plays the application in the page's canvas: its start-up, then one frame per browser frame, at
/// fixed 1/60 s game steps (none while a script drives the game). Returns only when the game could
/// not start (status 1); otherwise the browser keeps calling the frames after the program's entry
/// has ended, and everything it made stays alive.
int runInPage(Engine& engine, Runtime& runtime, Application& app, StateExtras extras, const HostBridge& bridge);

}  // namespace engine::sdl
