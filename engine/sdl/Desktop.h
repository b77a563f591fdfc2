// The desktop backend, as a program sees it: starting and stopping SDL and its image, font and
// sound libraries, the engine services it backs (text metrics, sound device, vibrator), the
// services it offers the program's host bridge, and the two ways to run: in a window or driven by
// a script. This is the backend's one public header; it includes no SDL. What a port calls and
// installs is described in engine/BACKEND.md.
#pragma once

#include "engine/Host.h"
#include "engine/host/WindowState.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Application;
class Engine;
}  // namespace engine

namespace engine::sdl {

class FontCache;

/// How the desktop program was asked to run, and the words and font the program brings along:
/// the backend names no program of its own.
struct DesktopOptions {
    bool headless = false;    ///< no window, no sound device (the scripted mode)
    bool mute = false;        ///< no sound device; the game still believes it plays
    /// The sound device opens at the player's first touch or key (Runtime::openSound) and not at
    /// the start: the browser plays nothing before it anyway, and opening it costs the first frame.
    bool soundAtFirstTouch = false;
    bool fullscreen = false;  ///< start in full screen (F11 toggles)
    bool maximized = false;   ///< start maximized (in a window)
    int width = 1024;         ///< window width in screen points, fitted to the screen with the window's frame
    int height = 768;         ///< window height in screen points, fitted likewise
    std::string dataDir;      ///< where the settings store and saved frames live
    std::string windowStatePath;  ///< file keeping full screen and the window size between runs (empty: none)
    std::string iconPath;         ///< PNG shown as the window's icon (empty: none)
    std::string title;        ///< the window's title, and the view's when the program makes none
    std::string quitQuestion; ///< the exit dialog's question
    std::string quitAnswer = "Quit";  ///< the exit dialog's button that ends the program
    std::string stayAnswer = "Stay";  ///< the exit dialog's button that goes back to the game
    std::string fallbackFont; ///< font name tried when a font is not found (frame statistics, notices)
    std::string turnPicture;  ///< picture a window taller than wide shows, the game paused behind it (empty: a plain ground)
    std::string noticeBoard;  ///< the game's picture behind a notice's words (empty: a plain board)
    std::string stayPicture;  ///< the game's picture on the exit question's stay answer and a notice's OK
    std::string quitPicture;  ///< the game's picture on the exit question's quit answer
};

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
    /// Opens the sound device when the options leave it to the first touch (once; later calls
    /// and a headless or muted run do nothing) and installs it into the engine; true when it opened.
    bool openSound(Engine& engine);
    /// True when the video subsystem started on a display (a window can be tried). SDL's drivers
    /// that show nothing (offscreen, dummy) count only when SDL_VIDEODRIVER names them.
    bool hasVideo() const { return video_; }
    /// True when a sound device is open.
    bool hasAudio() const { return audio_; }
    /// The fonts shared by the text measurer and the renderers.
    const std::shared_ptr<FontCache>& fonts() const { return fonts_; }
    const DesktopOptions& options() const { return options_; }

private:
    void openSoundDevice();
    DesktopOptions options_;
    bool video_ = false;
    bool audio_ = false;
    bool soundTried_ = false;
    bool ttf_ = false;
    std::shared_ptr<FontCache> fonts_;
};

/// Folder of the running program (with a trailing separator), or empty when unknown.
std::string programDirectory();

/// One game per data folder and desktop. The first copy started on a folder holds a lock in the
/// user's runtime folder ($XDG_RUNTIME_DIR, else the data folder) and listens on a socket beside
/// it; a later start on the same folder and display asks that copy to show its window in front
/// instead of opening a second one. A copy on another folder, or on another display, runs.
class OneCopy {
public:
    /// Tries to become the copy of `program` (a file name, "quorrin") on `dataDir` for this desktop.
    OneCopy(const std::string& program, const std::string& dataDir);
    ~OneCopy();
    OneCopy(const OneCopy&) = delete;
    OneCopy& operator=(const OneCopy&) = delete;
    /// True when this copy holds the folder, or when that cannot be told (then it runs as before).
    bool first() const { return first_; }
    /// Asks the copy holding the folder to bring its window to the front, handing it the
    /// launcher's startup id (DESKTOP_STARTUP_ID) to end; true when it answered within `seconds`.
    bool wakeFirst(double seconds) const;
    /// In the first copy: the startup id of a later start asking to be shown, without waiting;
    /// nothing when none asked.
    std::optional<std::string> takeRequest();

private:
    bool first_ = true;
    [[maybe_unused]] int lock_ = -1;      // (the browser has neither: one page, one copy)
    [[maybe_unused]] int listener_ = -1;
    std::string socketPath_;
};

/// Shows `text` in an error box titled `title` and waits until it is closed; false when no box
/// could be shown (no display). Works before and after SDL has started.
bool showErrorBox(const std::string& title, const std::string& text);

/// Plays the application in a window: its start-up, then frames until the window is closed, the
/// game quits or SIGTERM or SIGINT arrives (128 + the signal). Returns the exit status, 3 when
/// progress is left unsaved at the end, or kNoWindow when the game could not be started in a
/// window (logged). With `copy`, later starts on the same data folder bring this window to the front.
int runInWindow(Engine& engine, Runtime& runtime, Application& app, const HostBridge& bridge, OneCopy* copy = nullptr);
inline constexpr int kNoWindow = -1;

/// Runs the application without a window, driven by the script file at `script` ("-" reads
/// standard input line by line); `extras` adds the program's members to `state`. Answers go to
/// standard output, errors to standard error. Exit status: 0 done, 1 a failed expect or a game
/// that did not start, 2 a bad line (or one too long, or a script that could not be read), 3
/// progress left unsaved at the end, 128 + the signal when SIGTERM or SIGINT stopped it.
int runScripted(Engine& engine, Runtime& runtime, Application& app, const std::string& script, StateExtras extras,
                const HostBridge& bridge);

}  // namespace engine::sdl
