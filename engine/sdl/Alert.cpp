#include "engine/sdl/Desktop.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/Notice.h"
#include "engine/host/StopSignal.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine::sdl {

bool showErrorBox(const std::string& title, const std::string& text) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SIGTERM and SIGINT are caught by the program
    catchStopSignals();
    const BlockingBox open(false);  // shown before the game has anything to save
    // Before start-up there are no game fonts: the words come from a font of the system's.
    const bool hadTtf = TTF_WasInit() > 0;
    const bool ttf = hadTtf || TTF_Init() == 0;
    int answer = kNoticeNotShown;
    {
        FontCache fonts({}, [](const std::string&) -> std::optional<std::string> {
            std::string found = FontCache::systemFontFile();
            if (found.empty()) return std::nullopt;
            return found;
        });
        answer = showNoticeWindow(fonts, Notice{title, text, {"OK"}, 0, 0, {}});
    }
    if (ttf && !hadTtf) TTF_Quit();
    return answer != kNoticeNotShown;
}

}  // namespace engine::sdl
