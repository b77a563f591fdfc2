// The start every host shares: the application launched, and a view titled as the program asks
// when the application made none.
#pragma once

namespace engine {
class Application;
class Engine;
}  // namespace engine

namespace engine::sdl {

struct DesktopOptions;

/// Launches `app` in `engine` and makes sure the director has a view (titled `options.title`).
/// False, with nothing else done, when the application did not start.
bool launchGame(Engine& engine, const DesktopOptions& options, Application& app);

}  // namespace engine::sdl
