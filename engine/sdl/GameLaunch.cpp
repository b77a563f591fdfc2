/*
 * Launches the application before looking for a view, so one the application set for itself is
 * kept, title included.
 */
#include "engine/sdl/GameLaunch.h"

#include "engine/Engine.h"
#include "engine/sdl/Desktop.h"

#include <memory>

namespace engine::sdl {

bool launchGame(Engine& engine, const DesktopOptions& options, Application& app) {
    if (!engine.launch(app)) return false;
    Director& d = engine.director();
    if (d.view() == nullptr) d.setView(std::make_shared<View>(options.title));
    return true;
}

}  // namespace engine::sdl
