// Redrawing only what changed gives the very picture a whole redraw gives: the real game runs a
// tour of its screens headless, one canvas redraws each frame's changed region over the frame
// before, another draws frames whole, and every few frames the two must match to the pixel.
#include "app/GameApp.h"
#include "engine/Engine.h"
#include "engine/FrameDiff.h"
#include "engine/sdl/Desktop.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/ScriptHost.h"
#include "Process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

using namespace engine;

namespace {

// Pixels that differ between two surfaces of the same size.
long differingPixels(SDL_Surface* a, SDL_Surface* b) {
    long n = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
        const auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x) n += ((ra[x] & 0xFFFFFFU) != (rb[x] & 0xFFFFFFU)) ? 1 : 0;
    }
    return n;
}

}  // namespace

TEST(PartialRedrawTest, ChangedRegionsRedrawnOverTheLastFrameMatchWholeFramesOnEveryScreen) {
    desktop_test::TempDir dir;
    sdl::DesktopOptions options;
    options.headless = true;
    sdl::Runtime runtime(options);
    EngineConfig config;
    config.assetRoot = QUORRIN_ASSET_DIR;
    config.storePath = dir.file("settings.db");
    Engine eng(config);
    runtime.installServices(eng);
    std::ostringstream out, err;
    sdl::ScriptHost host(eng, runtime, {}, out, err);
    GameApp app;
    ASSERT_TRUE(host.launch(app));

    const Size design{1024, 768};
    sdl::OffscreenCanvas partial(1024, 768, eng, runtime.fonts()), whole(1024, 768, eng, runtime.fonts());
    ASSERT_TRUE(partial.ok() && whole.ok());
    DrawList shown, next;
    long frames = 0, still = 0, regions = 0, compared = 0;
    double redrawnArea = 0;
    bool failed = false;
    host.setStepObserver([&] {
        next.clear();
        eng.director().render(next);
        if (frames == 0) {
            partial.draw(next, design);
        } else if (sameFrame(next, shown)) {
            ++still;
        } else {
            const std::vector<Rect> rects = changedRects(shown, next);
            partial.drawRegions(next, design, rects);
            ++regions;
            for (const Rect& r : rects) {
                const double w = std::clamp(r.maxX(), 0.0f, 1024.0f) - std::clamp(r.minX(), 0.0f, 1024.0f);
                const double h = std::clamp(r.maxY(), 0.0f, 768.0f) - std::clamp(r.minY(), 0.0f, 768.0f);
                redrawnArea += w * h / (1024.0 * 768.0);
            }
        }
        std::swap(shown, next);
        if (++frames % 5 != 0 || failed) return;
        whole.draw(shown, design);
        ++compared;
        const long diff = differingPixels(partial.surface(), whole.surface());
        if (diff != 0) {
            failed = true;
            const std::string base = (std::filesystem::temp_directory_path() / "quorrin-partial-").string();
            sdl::savePng(partial.surface(), base + "region.png");
            sdl::savePng(whole.surface(), base + "whole.png");
            ADD_FAILURE() << diff << " pixels differ at frame " << frames << " (pictures in " << base << "*.png)";
        }
    });
    // QUORRIN_REDRAW_SCRIPT=every_screen.txt takes the long tour (every game to its result popup; minutes).
    const char* chosen = std::getenv("QUORRIN_REDRAW_SCRIPT");
    const std::string script = std::string(QUORRIN_DESKTOP_TEST_DIR) + "/scripts/" + (chosen != nullptr ? chosen : "redraw_tour.txt");
    EXPECT_EQ(host.runFile(script), 0) << err.str();
    EXPECT_GT(compared, 300);
    // The tour has still moments and moving ones, and most moving frames redraw a small part.
    EXPECT_GT(still, 0);
    EXPECT_GT(regions, 0);
    EXPECT_LT(redrawnArea / static_cast<double>(regions), 0.9);
    std::printf("%ld frames: %ld still, %ld redrawn in part (%.1f %% of the window on average), %ld compared\n", frames, still,
                regions, 100.0 * redrawnArea / static_cast<double>(regions), compared);
}
