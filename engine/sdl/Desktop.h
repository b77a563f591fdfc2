// The desktop program around the engine: starting and stopping SDL and its image, font and sound
// libraries, and the engine services it backs (text metrics, sound device, vibrator). This header
// includes no SDL, so the program's entry point can use it.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace engine::sdl {

class FontCache;

/// How the desktop program was asked to run.
struct DesktopOptions {
    bool headless = false;    ///< no window, no sound device (the scripted mode)
    bool mute = false;        ///< no sound device; the game still believes it plays
    bool fullscreen = false;  ///< start in full screen (F11 toggles)
    int width = 1024;         ///< window width in screen points
    int height = 768;         ///< window height in screen points
    std::string dataDir;      ///< where the settings store and saved frames live
    std::string windowStatePath;  ///< file keeping full screen and the window size between runs (empty: none)
    std::string iconPath;         ///< PNG shown as the window's icon (empty: none)
};

/// Extra members of the scripted `state` line, as the text of one JSON object ("{}" for none).
using StateExtras = std::function<std::string()>;

/// SDL and its libraries for the whole run. Make it before the Engine so that it outlives it.
class Runtime {
public:
    /// Starts SDL (video and controllers unless headless), SDL_image, SDL_ttf and, unless headless
    /// or muted, the sound device. A missing sound device only logs one line.
    explicit Runtime(const DesktopOptions& options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Installs the real font metrics, the sound device (when open) and the vibrator into the engine.
    void installServices(Engine& engine);
    /// True when the video subsystem started (a window can be tried).
    bool hasVideo() const { return video_; }
    /// True when a sound device is open.
    bool hasAudio() const { return audio_; }
    /// The fonts shared by the text measurer and the renderers.
    const std::shared_ptr<FontCache>& fonts() const { return fonts_; }
    const DesktopOptions& options() const { return options_; }

private:
    DesktopOptions options_;
    bool video_ = false;
    bool audio_ = false;
    bool ttf_ = false;
    std::shared_ptr<FontCache> fonts_;
};

/// Folder of the running program (with a trailing separator), or empty when unknown.
std::string programDirectory();

}  // namespace engine::sdl
