// What a build under AddressSanitizer needs from the backend so that a window run ends clean:
// LeakSanitizer counts memory as leaked once the library that held the only pointer to it has
// been unloaded, and the system's D-Bus library keeps one buffer for the life of the process.
// In other builds this is nothing.
#pragma once

namespace engine::sdl {

/// Keeps every library loaded now loaded for the rest of the process: called before the OpenGL
/// window made only to ask about the GPU is closed, which unloads the GL driver with its memory,
/// and before SDL's video stops, which unloads the X libraries it loaded.
void keepLibrariesLoadedUnderSanitizers();

}  // namespace engine::sdl
