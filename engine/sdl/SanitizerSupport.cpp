#include "engine/sdl/SanitizerSupport.h"

#if defined(QUORRIN_SANITIZE) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#include <link.h>

// LeakSanitizer's suppressions, read at exit. Only the system's libraries are named, each for a
// reason of its own; the program's own leaks are never suppressed.
extern "C" const char* __lsan_default_suppressions() {
    return
        // D-Bus (loaded by SDL for the screen saver and input methods) keeps a buffer it
        // reallocates for the life of the process and never frees; it is reachable only from
        // inside libdbus's own state, which is torn down after LeakSanitizer looks.
        "leak:libdbus-1.so\n";
}
#endif

namespace engine::sdl {

void keepLibrariesLoadedUnderSanitizers() {
#if defined(QUORRIN_SANITIZE) && !defined(__EMSCRIPTEN__)
    // Marked "no delete" through a second, non-loading open: dlclose then leaves them mapped, so
    // their pointers stay visible to LeakSanitizer at exit.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace engine::sdl
