/*
 * Ranks the installed fonts against a plain "sans-serif" request and returns the paths of the
 * scalable TrueType and CFF ones in that order. The whole search depends on
 * QUORRIN_HAVE_FONTCONFIG; without it the same function exists but returns an empty list.
 */
#include "engine/sdl/SystemFonts.h"

#if defined(QUORRIN_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>

#include <set>
#include <string_view>
#endif

namespace engine::sdl {

#if defined(QUORRIN_HAVE_FONTCONFIG)

std::vector<std::string> fontconfigFonts() {
    std::vector<std::string> files;
    // A configuration of its own, destroyed after: nothing of fontconfig stays behind.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return files;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    // Both substitutions complete the pattern, first from the configuration's rules and then with
    // defaults; FcFontSort expects them done before it compares fonts.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    std::set<std::string> seen;
    for (int i = 0; sorted != nullptr && i < sorted->nfont; ++i) {
        FcChar8* file = nullptr;
        FcChar8* format = nullptr;
        FcBool scalable = FcFalse;
        if (FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        // Outlines SDL_ttf can draw at any size; bitmap fonts only at theirs.
        if (FcPatternGetBool(sorted->fonts[i], FC_SCALABLE, 0, &scalable) != FcResultMatch || scalable == FcFalse) continue;
        // A font that states no format is kept; only a stated one other than these two rules it
        // out.
        if (FcPatternGetString(sorted->fonts[i], FC_FONTFORMAT, 0, &format) == FcResultMatch) {
            const std::string_view f(reinterpret_cast<const char*>(format));
            if (f != "TrueType" && f != "CFF") continue;
        }
        const std::string path(reinterpret_cast<const char*>(file));
        // A collection file can hold several faces, each with its own pattern but the same path.
        // The first, best ranked one counts.
        if (seen.insert(path).second) files.push_back(path);
    }
    if (sorted != nullptr) FcFontSetDestroy(sorted);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return files;
}

#else

std::vector<std::string> fontconfigFonts() { return {}; }

#endif

}  // namespace engine::sdl
