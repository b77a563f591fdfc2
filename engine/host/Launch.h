// The start every host shares: the application launched, and a view titled as the program asks
// when the application made none.
#pragma once

#include <string>

namespace engine {

class Application;
class Engine;

/// Launches `app` in `engine` and makes sure the director has a view (titled `title`).
/// False, with nothing else done, when the application did not start.
bool launchGame(Engine& engine, const std::string& title, Application& app);

}  // namespace engine
