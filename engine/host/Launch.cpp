/*
 * Starts the application and then fills in a missing view, in that order, so the application's own
 * view wins.
 */
#include "engine/host/Launch.h"

#include "engine/Engine.h"

#include <memory>

namespace engine {

bool launchGame(Engine& engine, const std::string& title, Application& app) {
    if (!engine.launch(app)) return false;
    Director& d = engine.director();
    if (d.view() == nullptr) d.setView(std::make_shared<View>(title));
    return true;
}

}  // namespace engine
