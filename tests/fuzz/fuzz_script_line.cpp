// The script line parser, and the parsed line run against the real game headless. Long waits are
// cut to a few frames here (the limits themselves are the parser's business, checked by its
// tests) and screenshots go to this process's own folder; everything else runs as written.
#include "app/GameApp.h"
#include "engine/Engine.h"
#include "engine/host/Script.h"
#include "engine/Log.h"
#include "engine/sdl/Desktop.h"
#include "engine/sdl/ScriptHost.h"
#include "FuzzSupport.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string_view>

namespace {

// Answers of `state` and `tree` go nowhere.
struct NullBuffer : std::streambuf {
    int overflow(int c) override { return c; }
};

struct Game {
    NullBuffer nothing;
    std::ostream out{&nothing};
    engine::sdl::Runtime runtime;
    engine::Engine engine;
    GameApp app;
    engine::sdl::ScriptHost host;

    static engine::sdl::DesktopOptions options() {
        engine::sdl::DesktopOptions o;
        o.headless = true;
        o.mute = true;
        o.dataDir = (fuzz::workFolder() / "data").string();
        return o;
    }
    static engine::EngineConfig config() {
        engine::EngineConfig c;
        c.assetRoot = QUORRIN_ASSET_DIR;
        c.storePath = (fuzz::workFolder() / "data" / "settings.db").string();
        return c;
    }
    Game() : runtime(options()), engine(config()), host(engine, runtime, {}, out, out) {
        runtime.installServices(engine);
        host.launch(app);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game* game = [] {
        engine::setLogSink([](std::string_view, std::string_view) {});
        return new Game();
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (text.find('\n') != std::string_view::npos) return 0;  // one line at a time, as the reader splits them
    const engine::ScriptLine line = engine::parseScriptLine(text);
    if (line.ok() == !line.error.empty()) std::abort();
    if (!line.command) return 0;
    engine::ScriptCommand c = *line.command;
    using K = engine::ScriptCommand::Kind;
    if (c.frames < 0 || c.frames > static_cast<long long>(engine::kMaxScriptSeconds) * 60) std::abort();
    c.frames = std::min<long long>(c.frames, 30);
    if (c.kind == K::Drag) {
        c.steps = std::min(c.steps, 50);
        c.seconds = std::min(c.seconds, 0.5);
    }
    if (c.kind == K::Screenshot) c.argument = (fuzz::workFolder() / "shot.png").string();
    game->host.execute(c, "fuzz");
    if (c.kind == K::Background) {
        engine::ScriptCommand back;
        back.kind = K::Foreground;
        game->host.execute(back, "fuzz");
    }
    return 0;
}
