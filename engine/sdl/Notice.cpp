// Notices drawn by the program: a honey-coloured page with the message in the middle and a row of
// big buttons, answered by mouse, touch or keys.
#include "engine/sdl/Notice.h"

#include "engine/Log.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/SanitizerSupport.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace engine::sdl {

namespace {

constexpr SDL_Color kHoney{255, 189, 16, 255};
constexpr SDL_Color kInk{74, 44, 10, 255};
constexpr SDL_Color kButton{255, 246, 214, 255};
constexpr int kOwnWindowWidth = 560;          // screen points

// Sizes in the renderer's pixels for an output `h` pixels high (`scale` pixels a screen point).
struct Metrics {
    int margin, textPx, buttonH, buttonW, gap;
    static Metrics of(int h, float scale) {
        Metrics m{};
        m.textPx = std::clamp(h / 22, static_cast<int>(16 * scale), static_cast<int>(34 * scale));
        m.margin = static_cast<int>(24 * scale);
        m.buttonH = std::max(static_cast<int>(56 * scale), m.textPx * 2);  // a finger's width at least
        m.buttonW = std::max(static_cast<int>(140 * scale), m.textPx * 6);
        m.gap = static_cast<int>(32 * scale);
        return m;
    }
};

struct Size2 {
    int w = 0, h = 0;
};

std::vector<std::string> answersOf(const Notice& n) {
    return n.answers.empty() ? std::vector<std::string>{"OK"} : n.answers;
}

SDL_Texture* textTexture(SDL_Renderer* r, TTF_Font* font, const std::string& text, int wrap) {
    if (font == nullptr || text.empty()) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), kInk, static_cast<Uint32>(std::max(wrap, 1)));
    if (s == nullptr) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    return t;
}

Size2 sizeOf(SDL_Texture* t) {
    Size2 s;
    if (t != nullptr) SDL_QueryTexture(t, nullptr, nullptr, &s.w, &s.h);
    return s;
}

// The notice's picture on one renderer, and where its buttons are.
class Page {
public:
    Page(SDL_Window* window, SDL_Renderer* r, FontCache& fonts, const Notice& n)
        : window_(window), r_(r), fonts_(fonts), notice_(n), answers_(answersOf(n)) {}
    ~Page() { clear(); }
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    void draw() {
        int w = 0, h = 0, ww = 0, wh = 0;
        SDL_GetRendererOutputSize(r_, &w, &h);
        SDL_GetWindowSize(window_, &ww, &wh);
        pixelsPerPoint_ = ww > 0 ? static_cast<float>(w) / static_cast<float>(ww) : 1.0f;
        const Metrics m = Metrics::of(h, pixelsPerPoint_);
        if (w != builtW_ || h != builtH_) build(w, h, m);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, kHoney.r, kHoney.g, kHoney.b, 255);
        SDL_RenderClear(r_);
        const Size2 ts = sizeOf(text_);
        const int rowTop = h - m.margin - m.buttonH;
        const int textTop = std::max(m.margin, (rowTop - m.gap - ts.h) / 2);
        if (text_ != nullptr) {
            const SDL_Rect at{(w - ts.w) / 2, textTop, ts.w, ts.h};
            SDL_RenderCopy(r_, text_, nullptr, &at);
        }
        for (size_t i = 0; i < buttons_.size(); ++i) {
            const SDL_Rect& b = buttons_[i];
            SDL_SetRenderDrawColor(r_, kInk.r, kInk.g, kInk.b, 255);
            SDL_RenderFillRect(r_, &b);
            const int edge = std::max(2, static_cast<int>(3 * pixelsPerPoint_));
            const SDL_Rect inner{b.x + edge, b.y + edge, b.w - 2 * edge, b.h - 2 * edge};
            SDL_SetRenderDrawColor(r_, kButton.r, kButton.g, kButton.b, 255);
            SDL_RenderFillRect(r_, &inner);
            const Size2 ls = sizeOf(labels_[i]);
            const SDL_Rect at{b.x + (b.w - ls.w) / 2, b.y + (b.h - ls.h) / 2, ls.w, ls.h};
            if (labels_[i] != nullptr) SDL_RenderCopy(r_, labels_[i], nullptr, &at);
        }
        SDL_RenderPresent(r_);
    }

    /// The button under a point in screen points, or -1.
    int buttonAt(float x, float y) const {
        const SDL_Point p{static_cast<int>(x * pixelsPerPoint_), static_cast<int>(y * pixelsPerPoint_)};
        for (size_t i = 0; i < buttons_.size(); ++i) {
            if (SDL_PointInRect(&p, &buttons_[i])) return static_cast<int>(i);
        }
        return -1;
    }

    /// The height the page needs at a width, in pixels, for a window of its own.
    int heightFor(int w, float scale) {
        const Metrics m = Metrics::of(static_cast<int>(300 * scale), scale);
        TTF_Font* font = fonts_.get(fontName(), m.textPx);
        SDL_Texture* t = textTexture(r_, font, notice_.text, w - 2 * m.margin);
        const int h = 2 * m.margin + sizeOf(t).h + m.gap + m.buttonH;
        if (t != nullptr) SDL_DestroyTexture(t);
        return h;
    }

private:
    // Any name the cache does not know leads it to the program's font, then the system's.
    std::string fontName() const { return notice_.font.empty() ? std::string("notice") : notice_.font; }

    void clear() {
        if (text_ != nullptr) SDL_DestroyTexture(text_);
        text_ = nullptr;
        for (SDL_Texture* t : labels_) {
            if (t != nullptr) SDL_DestroyTexture(t);
        }
        labels_.clear();
        buttons_.clear();
    }

    void build(int w, int h, const Metrics& m) {
        clear();
        builtW_ = w;
        builtH_ = h;
        TTF_Font* font = fonts_.get(fontName(), m.textPx);
        text_ = textTexture(r_, font, notice_.text, w - 2 * m.margin);
        const int count = static_cast<int>(answers_.size());
        const int bw = std::min(m.buttonW, (w - 2 * m.margin - (count - 1) * m.gap) / count);
        const int rowW = count * bw + (count - 1) * m.gap;
        for (int i = 0; i < count; ++i) {
            buttons_.push_back(SDL_Rect{(w - rowW) / 2 + i * (bw + m.gap), h - m.margin - m.buttonH, bw, m.buttonH});
            labels_.push_back(textTexture(r_, font, answers_[static_cast<size_t>(i)], bw));
        }
    }

    SDL_Window* window_;
    SDL_Renderer* r_;
    FontCache& fonts_;
    const Notice& notice_;
    std::vector<std::string> answers_;
    SDL_Texture* text_ = nullptr;
    std::vector<SDL_Texture*> labels_;
    std::vector<SDL_Rect> buttons_;
    int builtW_ = 0, builtH_ = 0;
    float pixelsPerPoint_ = 1.0f;
};

// Shows the page until it is answered.
int answer(SDL_Window* window, Page& page, const Notice& n) {
    const Uint32 id = SDL_GetWindowID(window);
    page.draw();
    int pressed = -1;
    for (;;) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 500) == 0) continue;
        switch (e.type) {
            case SDL_QUIT:
                SDL_PushEvent(&e);  // the caller's loop ends too
                return kNoticeEnded;
            case SDL_WINDOWEVENT:
                if (e.window.windowID != id) break;
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) return n.escapeAnswer;
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) page.draw();
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat != 0) break;
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK || e.key.keysym.sym == SDLK_BACKSPACE) {
                    return n.escapeAnswer;
                }
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) return n.returnAnswer;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) pressed = page.buttonAt(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                // a press that starts and ends on the same button, as on any button of the game
                if (e.button.button == SDL_BUTTON_LEFT && pressed >= 0 &&
                    page.buttonAt(static_cast<float>(e.button.x), static_cast<float>(e.button.y)) == pressed) {
                    return pressed;
                }
                pressed = -1;
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP: {
                int ww = 0, wh = 0;
                SDL_GetWindowSize(window, &ww, &wh);
                const int at = page.buttonAt(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
                if (e.type == SDL_FINGERDOWN) {
                    pressed = at;
                } else if (at >= 0 && at == pressed) {
                    return at;
                } else {
                    pressed = -1;
                }
                break;
            }
            default:
                break;
        }
    }
}

// Keeps what the game set on its renderer and puts it back.
class RendererState {
public:
    explicit RendererState(SDL_Renderer* r) : r_(r), target_(SDL_GetRenderTarget(r)) {
        SDL_RenderGetViewport(r, &viewport_);
        clipped_ = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
        SDL_RenderGetClipRect(r, &clip_);
        SDL_RenderGetScale(r, &sx_, &sy_);
        SDL_GetRenderDrawColor(r, &c_[0], &c_[1], &c_[2], &c_[3]);
        SDL_GetRenderDrawBlendMode(r, &blend_);
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderSetScale(r, 1.0f, 1.0f);
        SDL_RenderSetViewport(r, nullptr);
        SDL_RenderSetClipRect(r, nullptr);
    }
    ~RendererState() {
        SDL_SetRenderTarget(r_, target_);
        SDL_RenderSetScale(r_, sx_, sy_);
        SDL_RenderSetViewport(r_, &viewport_);
        SDL_RenderSetClipRect(r_, clipped_ ? &clip_ : nullptr);
        SDL_SetRenderDrawColor(r_, c_[0], c_[1], c_[2], c_[3]);
        SDL_SetRenderDrawBlendMode(r_, blend_);
    }
    RendererState(const RendererState&) = delete;
    RendererState& operator=(const RendererState&) = delete;

private:
    SDL_Renderer* r_;
    SDL_Texture* target_;
    SDL_Rect viewport_{}, clip_{};
    bool clipped_ = false;
    float sx_ = 1.0f, sy_ = 1.0f;
    Uint8 c_[4] = {0, 0, 0, 255};
    SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
};

}  // namespace

int showNoticeOver(SDL_Window* window, FontCache& fonts, const Notice& notice) {
    SDL_Renderer* r = window != nullptr ? SDL_GetRenderer(window) : nullptr;
    if (r == nullptr) return showNoticeWindow(fonts, notice);
    const RendererState kept(r);
    Page page(window, r, fonts, notice);
    return answer(window, page, notice);
}

int showNoticeWindow(FontCache& fonts, const Notice& notice) {
    const bool hadVideo = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!hadVideo && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::log("no display to show a notice on: %s", SDL_GetError());
        return kNoticeNotShown;
    }
    int result = kNoticeNotShown;
    SDL_Window* window = SDL_CreateWindow(notice.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kOwnWindowWidth,
                                          240, SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (r == nullptr) {
        engine::log("the notice's window could not be opened: %s", SDL_GetError());
    } else {
        {
            Page page(window, r, fonts, notice);
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(r, &w, &h);
            const float scale = static_cast<float>(w) / static_cast<float>(kOwnWindowWidth);
            const int need = page.heightFor(w, scale);
            SDL_SetWindowSize(window, kOwnWindowWidth, std::max(160, static_cast<int>(static_cast<float>(need) / scale)));
            SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
            SDL_ShowWindow(window);
            SDL_RaiseWindow(window);
            result = answer(window, page, notice);
        }
    }
    if (r != nullptr) SDL_DestroyRenderer(r);
    if (window != nullptr) SDL_DestroyWindow(window);
    if (!hadVideo) {
        keepLibrariesLoadedUnderSanitizers();  // the X libraries SDL loaded keep their memory in sight
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return result;
}

}  // namespace engine::sdl
