// Start and end of SDL and its libraries, and the engine services backed by them.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/sdl/Desktop.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/LargeBlocks.h"
#include "engine/sdl/MixerAudioDevice.h"
#include "engine/sdl/SanitizerSupport.h"
#include "engine/sdl/SdlVibrator.h"
#include "engine/host/StopSignal.h"
#include "engine/sdl/TtfTextMeasurer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::sdl {

namespace {

// Without a display SDL falls back to drivers that draw into memory: a game started from a
// terminal with no desktop would then run for ever, unseen. They count only when asked for by
// name (the tests ask for the dummy driver).
bool showsOnAScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return false;
    const std::string name(driver);
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked != nullptr && std::string(asked).find(name) != std::string::npos;
}

}  // namespace

Runtime::Runtime(const DesktopOptions& options) : options_(options) {
#if defined(__GLIBC__)
    // Decoded pictures are large blocks. glibc raises its threshold for giving such blocks their
    // own mapping after the first is freed, and from then on keeps released pictures in the heap:
    // a fixed threshold hands them back to the system when a scene lets them go. Frames no longer
    // allocate (scaled copies are kept, see ScaledPictures), so the fresh mappings only cost when
    // a picture is loaded: with the moving threshold the redraw tour peaked at 220 MiB against
    // 168-177 MiB, and its longest frames were no shorter (docs/PERFORMANCE.md).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // Before SDL allocates: pictures and textures on huge pages, a few kept for reuse (LargeBlocks.h).
    large_blocks::install();
    // Real touch screens send finger events; SDL must not also turn them into mouse clicks
    // (one press would then arrive twice).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (options.headless) {
        // Nothing may try to reach a display or a sound card in the scripted mode.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SIGTERM and SIGINT are caught by the program
    catchStopSignals();
    if (SDL_Init(0) != 0) engine::log("SDL could not start: %s", SDL_GetError());
    if (!options.headless) {
        video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!video_) engine::log("no display: %s", SDL_GetError());
        if (video_ && !showsOnAScreen()) {
            engine::log("no display: SDL fell back to its %s video driver, which shows nothing", SDL_GetCurrentVideoDriver());
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            video_ = false;
        }
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) engine::log("no game controller support: %s", SDL_GetError());
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) engine::log("SDL_image has no PNG support: %s", IMG_GetError());
    ttf_ = TTF_Init() == 0;
    if (!ttf_) engine::log("SDL_ttf could not start (%s); text is measured by estimate and not drawn", TTF_GetError());
    fonts_ = std::make_shared<FontCache>(options.fallbackFont);

    if (!options.soundAtFirstTouch) openSoundDevice();
}

void Runtime::openSoundDevice() {
    // No sound for a game that cannot show.
    if (soundTried_ || options_.headless || options_.mute || !video_) return;
    soundTried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log("no sound device (%s); playing silently", SDL_GetError());
    } else if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::log("no sound device (%s); playing silently", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        audio_ = true;
        const int want = MIX_INIT_MP3 | MIX_INIT_OGG;
        if ((Mix_Init(want) & MIX_INIT_MP3) == 0) engine::log("SDL_mixer has no MP3 support: %s", Mix_GetError());
    }
}

bool Runtime::openSound(Engine& engine) {
    if (soundTried_) return false;
    openSoundDevice();
    if (!audio_) return false;
    engine.audio().setDevice(std::make_unique<MixerAudioDevice>());
    return true;
}

Runtime::~Runtime() {
    // Fonts close before SDL_ttf stops; the engine (and with it the measurer) is gone by now.
    fonts_.reset();
    if (audio_) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (ttf_) TTF_Quit();
    IMG_Quit();
    keepLibrariesLoadedUnderSanitizers();  // SDL unloads the display libraries it loaded
    SDL_Quit();
}

void Runtime::installServices(Engine& engine) {
    fonts_->serve(engine);
    if (ttf_) engine.setTextMeasurer(std::make_unique<TtfTextMeasurer>(fonts_));
    if (audio_) engine.audio().setDevice(std::make_unique<MixerAudioDevice>());
    engine.device().setVibrator(std::make_unique<SdlVibrator>(!options_.headless));
}

std::string programDirectory() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return {};
    std::string dir(base);
    SDL_free(base);
    return dir;
}

}  // namespace engine::sdl
