// StartupNotification: the launcher's "starting…" feedback (a busy pointer, a task bar entry)
// ends when the program's window shows. On X11 the launcher hands the program an id in
// DESKTOP_STARTUP_ID, and the program must say "remove" for it (the freedesktop.org startup
// notification protocol); SDL does not. On Wayland SDL itself hands XDG_ACTIVATION_TOKEN on.
#pragma once

#include <SDL.h>

#include <string>

namespace engine::sdl {

/// The id the launcher gave this start (DESKTOP_STARTUP_ID), taken out of the environment so
/// that programs started later do not inherit it; empty when there is none.
std::string takeStartupId();

/// Tells the window manager which start made `window` (before it is shown), so that it may give
/// it the focus the launcher asked for.
void markStartup(SDL_Window* window, const std::string& id);

/// Ends the launcher's feedback for `id`, sent from `window`'s display; nothing for an empty id
/// or a display other than X11.
void completeStartup(SDL_Window* window, const std::string& id);

/// The protocol's message that ends the start `id`: "remove: ID=…", quoted where it must be.
std::string removeMessage(const std::string& id);

}  // namespace engine::sdl
