// The stub backend: the shape of a backend with every platform call left out, so that a new port
// (engine/BACKEND.md) starts from code that builds and runs rather than from a page of prose. It
// opens nothing: it launches the application, installs the program's host bridge on services that
// show nothing, and runs a given number of fixed steps, drawing each frame into a list that no
// surface shows. Copy the folder to engine/<port>/, rename, and replace each marked part.
#pragma once

#include "engine/Host.h"

#include <string>

namespace engine {
class Application;
class Engine;
}  // namespace engine

namespace engine::stub {

/// What the program tells the backend; a real port adds its window size, data folder and words.
struct StubOptions {
    std::string title;  ///< the view's title when the application makes none
    int frames = 60;    ///< fixed 1/60 s steps to run before returning
};

/// Runs the application for `options.frames` steps. Returns 0, or 1 when the game did not start.
int runStub(Engine& engine, Application& app, const StubOptions& options, const HostBridge& bridge);

}  // namespace engine::stub
