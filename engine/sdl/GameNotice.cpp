// The notice's layout in design units (origin bottom-left): all the window shows dimmed as the
// game's popups dim it, a board in the middle, the words on its upper part, the answers' pictures
// in a row on its lower part with their words under them.
#include "engine/sdl/GameNotice.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/TextMeasurer.h"

#include <algorithm>

namespace engine::sdl {

namespace {

// Shows a notice over the picture and turns a key, click or touch into one answer. show stores the
// words and the callback, addTo appends the notice to the draw list, and handle takes the events
// while it is showing. Drawing and hit testing share buttonRect, and addTo keeps the design size
// that handle tests against. A press is held in pressed_ until its release, and choose closes the
// notice before it runs the callback.
constexpr Color4B kDim{0, 0, 0, 150};
constexpr Color4B kPanel{24, 78, 30, 240};    // the game's dark green board, where no board picture is
constexpr Color4B kButton{255, 189, 16, 255}; // a plain honey button, where no picture is
constexpr Color3B kGold{255, 189, 16};
constexpr Color3B kCream{255, 249, 228};
constexpr float kBoardW = 640, kBoardH = 460;
constexpr float kButtonSide = 128;  // a big target for a small finger
constexpr float kButtonGap = 96;
constexpr float kTextSize = 34, kWordSize = 26;

// In a 1024 by 768 design the board starts at 192,154.
Rect boardRect(Size d) { return Rect{(d.width - kBoardW) / 2, (d.height - kBoardH) / 2, kBoardW, kBoardH}; }

// Counterclockwise from the bottom left, with y upwards; the pictures and the texts are both
// placed by this order.
void corners(const Rect& r, Vec2 out[4]) {
    out[0] = {r.minX(), r.minY()};
    out[1] = {r.maxX(), r.minY()};
    out[2] = {r.maxX(), r.maxY()};
    out[3] = {r.minX(), r.maxY()};
}

}  // namespace

// A notice still showing is replaced, and its callback is dropped without being called.
void GameNotice::show(GameNoticeText notice, std::function<void(int)> answered) {
    // With no answers there would be no button to press, so one is added; its index is 0.
    if (notice.answers.empty()) notice.answers.push_back(NoticeAnswer{"OK", {}});
    notice_ = std::move(notice);
    answered_ = std::move(answered);
    showing_ = true;
    pressed_ = -1;
}

Rect GameNotice::buttonRect(size_t i, Size design) const {
    const Rect board = boardRect(design);
    const float n = static_cast<float>(notice_.answers.size());
    // The row is centred on the board: two answers take 2 * 128 + 96 = 352 units, so in a 1024
    // wide design they start at 336 and 560.
    const float rowW = n * kButtonSide + (n - 1) * kButtonGap;
    const float x = board.midX() - rowW / 2 + static_cast<float>(i) * (kButtonSide + kButtonGap);
    return Rect{x, board.minY() + 72, kButtonSide, kButtonSide};
}

void GameNotice::addTo(DrawList& list, Size design, Rect shown) {
    if (!showing_) return;
    design_ = design;
    Vec2 c[4];
    // Dims the shown area rather than the design area, which may not be the same rectangle.
    list.addFill(shown, kDim);
    const Rect board = boardRect(design);
    const PictureInfo* boardPicture = board_.empty() ? nullptr : &engine_.assets().picture(board_);
    if (boardPicture != nullptr && !boardPicture->placeholder) {
        corners(board, c);
        list.addQuad(boardPicture->id, c, Rect{0, 0, 1, 1}, Color4B{255, 255, 255, 255}, false);
    } else {
        list.addFill(board, kPanel);
    }

    TextStyle words;
    words.font = font_;
    words.size = kTextSize;
    words.color = kGold;
    words.align = TextAlign::Center;
    words.wrapWidth = kBoardW - 140;
    const Size box = engine_.textMeasurer().measure(notice_.text, words);
    const float textBottom = board.minY() + 72 + kButtonSide + 36;
    const float textMid = (textBottom + board.maxY() - 70) / 2;
    // The text is centred between the buttons and the board's top margin, but never starts below
    // textBottom. On a 768 high design textBottom is 390 and textMid 467, so a text taller than
    // 154 units starts at 390 and grows upwards.
    const Rect textRect{board.midX() - box.width / 2, std::max(textBottom, textMid - box.height / 2), box.width, box.height};
    corners(textRect, c);
    list.addText(notice_.text, words, 255, c);

    TextStyle label = words;
    label.size = kWordSize;
    label.color = kCream;
    label.wrapWidth = 0;
    for (size_t i = 0; i < notice_.answers.size(); ++i) {
        const NoticeAnswer& a = notice_.answers[i];
        Rect b = buttonRect(i, design);
        // The pressed button is drawn 6 units smaller on each side, 116 instead of 128; buttonAt
        // still tests the full rectangle.
        if (static_cast<int>(i) == pressed_) b = Rect{b.minX() + 6, b.minY() + 6, b.size.width - 12, b.size.height - 12};
        const PictureInfo* p = a.picture.empty() ? nullptr : &engine_.assets().picture(a.picture);
        if (p != nullptr && !p->placeholder) {
            // the picture's own proportions, as large as fits the button
            const float s = std::min(b.size.width / p->size.width, b.size.height / p->size.height);
            const Rect fit{b.midX() - p->size.width * s / 2, b.midY() - p->size.height * s / 2, p->size.width * s, p->size.height * s};
            corners(fit, c);
            list.addQuad(p->id, c, Rect{0, 0, 1, 1}, Color4B{255, 255, 255, 255}, false);
        } else {
            list.addFill(b, kButton);
        }
        const Size w = engine_.textMeasurer().measure(a.word, label);
        // Placed from the full button rectangle, so the word stays still while its button is drawn
        // pressed.
        const Rect wordRect{b.midX() - w.width / 2, buttonRect(i, design).minY() - 12 - w.height, w.width, w.height};
        corners(wordRect, c);
        list.addText(a.word, label, 255, c);
    }
}

int GameNotice::buttonAt(Vec2 p, Size design) const {
    for (size_t i = 0; i < notice_.answers.size(); ++i) {
        Rect b = buttonRect(i, design);
        b = Rect{b.minX(), b.minY() - 48, b.size.width, b.size.height + 48};  // the word under it too
        if (b.containsPoint(p)) return static_cast<int>(i);
    }
    return -1;
}

void GameNotice::choose(int answer) {
    showing_ = false;
    pressed_ = -1;
    // The callback may show the next notice: it gets a copy of itself to run.
    const std::function<void(int)> answered = std::move(answered_);
    // A moved-from std::function has no specified content, so it is emptied here. This must come
    // before the call, or it would wipe the callback of a notice shown from inside it.
    answered_ = nullptr;
    if (answered) answered(answer);
}

bool GameNotice::handle(const SDL_Event& e, const std::function<Vec2(Vec2)>& toDesign, Size window) {
    if (!showing_) return false;
    switch (e.type) {
        case SDL_KEYDOWN:
            // Repeats are swallowed without answering, so a key held down since before the notice
            // appeared does not close it.
            if (e.key.repeat != 0) return true;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK || e.key.keysym.sym == SDLK_BACKSPACE) {
                choose(notice_.escapeAnswer);
            } else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
                choose(notice_.returnAnswer);
            }
            return true;
        case SDL_KEYUP:
            return true;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                pressed_ = buttonAt(toDesign({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}), design_);
            return true;
        case SDL_MOUSEBUTTONUP: {
            // a press that starts and ends on the same button, as on the game's own buttons
            const int at = buttonAt(toDesign({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}), design_);
            // The test for at >= 0 matters: a press and release both outside the buttons give -1
            // twice, which would otherwise count as a match.
            if (e.button.button == SDL_BUTTON_LEFT && at >= 0 && at == pressed_) {
                choose(at);
            } else {
                pressed_ = -1;
            }
            return true;
        }
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERMOTION:
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window, so 0.5 in a 1024 wide window
            // becomes 512 before toDesign maps it like a mouse position.
            const int at = buttonAt(toDesign({e.tfinger.x * window.width, e.tfinger.y * window.height}), design_);
            if (e.type == SDL_FINGERDOWN) {
                pressed_ = at;
            } else if (at >= 0 && at == pressed_) {
                choose(at);
            } else {
                pressed_ = -1;
            }
            return true;
        }
        default:
            // Other events, such as window changes or quitting, are left to the caller even while
            // the notice shows.
            return false;
    }
}

}  // namespace engine::sdl
