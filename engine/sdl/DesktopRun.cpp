// The two ways to run a program on the desktop backend, each around its host.
#include "engine/sdl/Desktop.h"
#include "engine/sdl/ScriptHost.h"
#include "engine/sdl/WindowHost.h"
#include "engine/host/StopSignal.h"

#include "engine/Engine.h"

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

// The run's last word: a status that says so when progress was left unsaved (logged by the store).
int ended(Engine& engine, int status) { return engine.settings().finish() ? status : kProgressNotSaved; }

}  // namespace

int runInWindow(Engine& engine, Runtime& runtime, Application& app, const HostBridge& bridge, OneCopy* copy) {
    WindowHost host(engine, runtime);
    if (copy != nullptr) host.answerSecondStarts(*copy);
    BridgeInstallation installed(bridge, host);
    if (!host.launch(app)) return kNoWindow;
    return ended(engine, host.run());
}

int runScripted(Engine& engine, Runtime& runtime, Application& app, const std::string& script, StateExtras extras,
                const HostBridge& bridge) {
    ScriptHost host(engine, runtime, std::move(extras), std::cout, std::cerr);
    BridgeInstallation installed(bridge, host);
    if (!host.launch(app)) return 1;
    const int status = host.runFile(script);
    return ended(engine, stopSignal() != 0 && status == 0 ? stopStatus() : status);
}

}  // namespace engine::sdl
