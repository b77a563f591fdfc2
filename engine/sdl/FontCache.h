// FontCache: open TrueType fonts by the name the game asks for and a pixel size. Names go through
// the asset folder of the engine it serves (and its alias table); a font that cannot be found
// falls back to the program's fallback font, then to a system font, with one log line per name.
// A file that will not open as a font (empty, cut short, not a font) falls back to a system font
// the same way.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::sdl {

class FontCache {
public:
    /// Finds a font file by name; none is found until a resolver is set or an engine served.
    using Resolver = std::function<std::optional<std::string>(const std::string& name)>;
    /// Most fonts kept open at once; the least recently used closes first.
    static constexpr size_t kMaxOpen = 24;

    /// `fallbackFont` is the name tried for a font that is not found (none when empty).
    explicit FontCache(std::string fallbackFont = {}, Resolver resolve = {});
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    /// The font for the name at a pixel size (clamped to 1..1000), or nullptr when no font file exists at all.
    TTF_Font* get(const std::string& name, int pixelSize);
    /// The file a name resolves to (after fallbacks), or empty.
    std::string pathFor(const std::string& name);
    /// Finds fonts in the assets of this engine from now on, while it is the running one.
    void serve(Engine& engine);
    /// The first font file of the system's that exists (the packaged game font first, then the
    /// usual files, then any that fontconfig finds), or empty.
    static std::string systemFontFile();
    /// The usual files tried before asking fontconfig (the defaults unless changed; tests).
    void setUsualSystemFonts(std::vector<std::string> files) { usual_ = std::move(files); }

private:
    std::string systemFont();
    TTF_Font* openChecked(const std::string& path, int pixelSize);
    struct Open {
        TTF_Font* font = nullptr;
        uint64_t lastUse = 0;
    };
    std::string fallback_;
    Resolver resolve_;
    std::map<std::string, std::string> paths_;  // name -> file ("" = none)
    std::map<std::pair<std::string, int>, Open> open_;
    std::set<std::string> broken_;  // files that did not open as a font
    std::vector<std::string> usual_;  // system font files tried first
    std::optional<std::vector<std::string>> fontconfig_;  // asked once, when the usual ones fail
    uint64_t uses_ = 0;
};

}  // namespace engine::sdl
