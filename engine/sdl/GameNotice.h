// GameNotice: a notice or a question drawn inside the game's own frame, over the running game,
// in the game's style: the game dimmed, a board picture, the words in the game's font and one
// big picture button per answer (a child answers the picture). The game keeps stepping and
// drawing under it; only its input is held back while it shows. The window host adds it to each
// frame's draw list and hands it the events first.
#pragma once

#include "engine/DrawList.h"
#include "engine/Math.h"

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::sdl {

struct NoticeAnswer {
    std::string word;     ///< under the picture ("Stay", "Quit", "OK")
    std::string picture;  ///< the game's picture of the answer (empty or missing: a plain button)
};

struct GameNoticeText {
    std::string text;                  ///< the words; long lines are wrapped on the board
    std::vector<NoticeAnswer> answers; ///< left to right; at least one
    int escapeAnswer = 0;              ///< what Escape, Backspace or the back key chooses
    int returnAnswer = 0;              ///< what Return chooses
};

class GameNotice {
public:
    /// `board` is the picture behind the words, `font` the game's font.
    GameNotice(Engine& engine, std::string board, std::string font) : engine_(engine), board_(std::move(board)), font_(std::move(font)) {}

    /// Shows `notice` (replacing one showing); `answered` is called with the chosen answer's index.
    void show(GameNoticeText notice, std::function<void(int)> answered);
    bool showing() const { return showing_; }
    /// Adds the notice over the game's frame: the board in the middle of the design area (1024 x
    /// 768 by default), the dimming over `shown`, all the window shows of the game around it.
    void addTo(DrawList& list, Size design, Rect shown);
    /// Takes the event while the notice shows (mouse, finger, keys): true when it was the notice's.
    /// `toDesign` turns a window point into design units.
    bool handle(const SDL_Event& e, const std::function<Vec2(Vec2)>& toDesign, Size window);
    /// Where answer `i`'s button is, in design units (for tests and for the pointer).
    Rect buttonRect(size_t i, Size design) const;

private:
    void choose(int answer);
    int buttonAt(Vec2 design, Size designSize) const;

    Engine& engine_;
    std::string board_;
    std::string font_;
    GameNoticeText notice_;
    std::function<void(int)> answered_;
    bool showing_ = false;
    int pressed_ = -1;
    Size design_{1024, 768};
};

}  // namespace engine::sdl
