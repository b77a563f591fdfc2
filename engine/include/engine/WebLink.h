// The one rule for links that may leave the program for a browser: web pages only, so that a
// "file:", "intent:", "javascript:" or custom-scheme link can neither open a local file nor start
// another program.
#pragma once

#include <string>

namespace engine {

/// True for "http://" or "https://" (any letter case) followed by a host (after any user
/// information, before any port), with no spaces or control characters anywhere.
bool isWebLink(const std::string& url);

/// The one refusal every opener of links makes: true when `url` is a web link; otherwise one log
/// line says it was refused, and false.
bool acceptWebLink(const std::string& url);

}  // namespace engine
