// The services the desktop offers a program's host bridge (declared in Desktop.h), and the rule
// for the links they open.
#pragma once

#include "engine/sdl/Desktop.h"

#include <string>

namespace engine::sdl {

/// True for an address the browser may be handed: it starts with "http://" or "https://"
/// (any letter case), names a host and holds no spaces or control characters.
bool isWebAddress(const std::string& url);

}  // namespace engine::sdl
