// The fonts the system has, as fontconfig knows them: the last fallback when none of the usual
// files is there, so that the program always has some font to draw its words with.
#pragma once

#include <string>
#include <vector>

namespace engine::sdl {

/// Files of scalable fonts fontconfig finds, best match for a plain sans-serif first; empty
/// where there is no fontconfig (the browser) or it finds none.
std::vector<std::string> fontconfigFonts();

}  // namespace engine::sdl
