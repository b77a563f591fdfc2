// Font look-up with fallbacks and a small least-recently-used set of open faces.
#include "engine/sdl/FontCache.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/sdl/SystemFonts.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

namespace engine::sdl {

namespace {

// The first is the game's own font as Debian installs it (the package depends on it).
constexpr std::array<const char*, 4> kSystemFonts = {
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
};

bool isFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

FontCache::FontCache(std::string fallbackFont, Resolver resolve)
    : fallback_(std::move(fallbackFont)), resolve_(std::move(resolve)), usual_(kSystemFonts.begin(), kSystemFonts.end()) {}

void FontCache::serve(Engine& engine) {
    // The cache outlives the engine (it is made first): once that engine is gone, nothing is found.
    resolve_ = [&engine](const std::string& name) -> std::optional<std::string> {
        if (!Engine::exists() || &Engine::get() != &engine) return std::nullopt;
        return engine.assets().resolve(name);
    };
    paths_.clear();
}

FontCache::~FontCache() {
    for (auto& [key, open] : open_) TTF_CloseFont(open.font);
}

std::string FontCache::pathFor(const std::string& name) {
    if (const auto it = paths_.find(name); it != paths_.end()) return it->second;
    std::string path;
    if (auto found = resolve_ ? resolve_(name) : std::nullopt) {
        path = *found;
    } else {
        if (!fallback_.empty() && name != fallback_) path = pathFor(fallback_);
        if (path.empty()) path = systemFont();
        if (path.empty()) {
            engine::log("font \"%s\" not found and no fallback font exists; text is not drawn", name.c_str());
        } else {
            engine::log("font \"%s\" not found; using %s", name.c_str(), path.c_str());
        }
    }
    paths_.emplace(name, path);
    return path;
}

std::string FontCache::systemFont() {
    for (const std::string& system : usual_) {
        if (isFile(system) && broken_.count(system) == 0) return system;
    }
    // None of the usual files: whatever the system has, as fontconfig knows it.
    if (!fontconfig_) fontconfig_ = fontconfigFonts();
    for (const std::string& system : *fontconfig_) {
        if (isFile(system) && broken_.count(system) == 0) return system;
    }
    return {};
}

std::string FontCache::systemFontFile() {
    for (const char* system : kSystemFonts) {
        if (isFile(system)) return system;
    }
    for (const std::string& system : fontconfigFonts()) {
        if (isFile(system)) return system;
    }
    return {};
}

TTF_Font* FontCache::openChecked(const std::string& path, int pixelSize) {
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font == nullptr) return nullptr;
    // A file cut short can open and still fail on its first glyph.
    int w = 0, h = 0;
    if (TTF_FontHeight(font) <= 0 || TTF_SizeUTF8(font, "0", &w, &h) != 0 || w <= 0) {
        TTF_CloseFont(font);
        return nullptr;
    }
    return font;
}

TTF_Font* FontCache::get(const std::string& name, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 1000);
    const std::string path = pathFor(name);
    if (path.empty()) return nullptr;
    const auto key = std::make_pair(path, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.font;
    }
    TTF_Font* font = openChecked(path, pixelSize);
    if (font == nullptr) {
        // A damaged file counts as a missing one: the name moves on to a system font (never to a
        // file already found broken, so this ends), with one log line.
        broken_.insert(path);
        const std::string fallback = systemFont();
        if (fallback.empty()) {
            engine::log("font %s could not be opened (%s) and no fallback font exists; text is not drawn", path.c_str(), TTF_GetError());
        } else {
            engine::log("font %s could not be opened (%s); using %s", path.c_str(), TTF_GetError(), fallback.c_str());
        }
        for (auto& [asked, file] : paths_) {
            if (file == path) file = fallback;
        }
        paths_[name] = fallback;
        return fallback.empty() ? nullptr : get(name, pixelSize);
    }
    if (open_.size() >= kMaxOpen) {
        auto oldest = std::min_element(open_.begin(), open_.end(),
                                       [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        TTF_CloseFont(oldest->second.font);
        open_.erase(oldest);
    }
    open_.emplace(key, Open{font, ++uses_});
    return font;
}

}  // namespace engine::sdl
