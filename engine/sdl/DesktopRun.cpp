// The two ways to run a program on the desktop backend, each around its host.
#include "engine/sdl/Desktop.h"
#include "engine/sdl/ScriptHost.h"
#include "engine/sdl/WindowHost.h"

#include <iostream>

namespace engine::sdl {

namespace {

// Hands the host's services to the program's bridge for as long as it lives.
class BridgeInstallation {
public:
    BridgeInstallation(const HostBridge& bridge, HostServices& services) : bridge_(bridge) {
        if (bridge_) bridge_(&services);
    }
    ~BridgeInstallation() {
        if (bridge_) bridge_(nullptr);
    }
    BridgeInstallation(const BridgeInstallation&) = delete;
    BridgeInstallation& operator=(const BridgeInstallation&) = delete;

private:
    const HostBridge& bridge_;
};

}  // namespace

int runInWindow(Engine& engine, Runtime& runtime, Application& app, const HostBridge& bridge, OneCopy* copy) {
    WindowHost host(engine, runtime);
    if (copy != nullptr) host.answerSecondStarts(*copy);
    BridgeInstallation installed(bridge, host);
    if (!host.launch(app)) return kNoWindow;
    return host.run();
}

int runScripted(Engine& engine, Runtime& runtime, Application& app, const std::string& script, StateExtras extras,
                const HostBridge& bridge) {
    ScriptHost host(engine, runtime, std::move(extras), std::cout, std::cerr);
    BridgeInstallation installed(bridge, host);
    if (!host.launch(app)) return 1;
    return host.runFile(script);
}

}  // namespace engine::sdl
