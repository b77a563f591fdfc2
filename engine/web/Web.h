// The browser build of the backend, as a program sees it: the same SDL backend (Desktop.h) run by
// the browser's frame loop in the page's canvas, with the page's own services: the leave dialog,
// downloads, new tabs, progress kept in IndexedDB, and the scripted mode through the page's
// script entry. This header includes neither SDL nor emscripten. See engine/BACKEND.md.
#pragma once

#include "engine/sdl/Desktop.h"

#include <functional>
#include <optional>

namespace engine::sdl {

/// What the page's address asks for: "?script" opens it for a script (no real-time steps),
/// "seed=N" fixes the random seed; and whether another tab or window of the site holds the saved
/// progress (the page takes its one-writer lock before the program starts).
struct PageRequest {
    bool scripted = false;
    std::optional<unsigned> seed;
    bool storeHeldElsewhere = false;
    bool stretch = false;  ///< "fit=stretch": the layout stretched to the page, each axis on its own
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

/// The parts of a program in the page, each made when its turn in the start comes (runInPage).
/// The program keeps them for the whole visit: the browser runs the frames after its entry ends.
struct PageProgram {
    std::function<Runtime*()> runtime;                       ///< the platform libraries
    std::function<Engine*(Runtime&)> engine;                 ///< the engine (its store opens), services installed
    std::function<Application*(Engine&)> application;
    StateExtras extras;
    HostBridge bridge;
};

/// Plays the application in the page's canvas. The start comes in pieces, one a browser frame:
/// the platform libraries, the engine with the saved progress, the application's start-up, the
/// canvas with its renderer; so that no one task holds up the page for long (a phone's browser
/// answers no tap during a task, and a start in one piece was the longest task of the visit).
/// Then one frame per browser frame, at fixed 1/60 s game steps (none while a script drives the
/// game). Returns at once (the pieces follow, each in a task of its own); a piece that fails ends
/// the start (logged).
int runInPage(PageProgram program);

}  // namespace engine::sdl
