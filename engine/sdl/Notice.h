// A message the program draws itself, with its own or a system font, either over the game's
// window or in a small window of its own. SDL's message box is not used for anything a player
// must see: on X11 it needs the X core fonts, which a Wayland desktop or a minimal X install does
// not have, and then nothing shows at all.
#pragma once

#include <string>
#include <vector>

struct SDL_Window;

namespace engine::sdl {

class FontCache;

struct Notice {
    std::string title;                 ///< the title of a window of its own
    std::string text;                  ///< the message; long lines are wrapped
    std::vector<std::string> answers;  ///< the buttons, left to right (at least one is shown: "OK")
    int escapeAnswer = -1;             ///< what Escape, Backspace or closing the window chooses
    int returnAnswer = 0;              ///< what Return chooses
    std::string font;                  ///< the font's name in the cache (empty: its fallbacks)
};

/// The answer given when the program was asked to end (SDL_QUIT, e.g. SIGTERM) while it showed.
inline constexpr int kNoticeEnded = -2;

/// Draws the notice over the whole of `window` (its renderer) until an answer is chosen, and
/// returns its index, `escapeAnswer` when dismissed, or kNoticeEnded when the program was asked to
/// end (the quit event is put back for the caller's loop). The words come from `fonts` (the
/// fallback font, else a system font); without any font the buttons still show and answer.
/// The caller redraws its frame afterwards.
int showNoticeOver(SDL_Window* window, FontCache& fonts, const Notice& notice);

/// The same in a window of its own, sized to the text, for when there is no game window (before
/// start-up). Starts SDL's video for the time it shows when it is not running; SDL_ttf must be
/// running (for words). Returns the answer as above, or kNoticeNotShown when no window could be opened.
int showNoticeWindow(FontCache& fonts, const Notice& notice);
inline constexpr int kNoticeNotShown = -3;

}  // namespace engine::sdl
