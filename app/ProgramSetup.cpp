/*
 * Supplies a program's words and seed, and ties the game's host to the backend's run: the bridge
 * fills installed_, which the state callback then reads.
 */
#include "app/ProgramSetup.h"

#include "common/DebugState.h"
#include "common/GameConstants.h"

#include <chrono>
#include <map>

ProgramWords programWords(bool inPage) {
    if (inPage) return {"Quorrin", "Leave Quorrin?", "Leave", "Stay", kGameFont};
    return {"Quorrin", "Quit Quorrin?", "Quit", "Stay", kGameFont};
}

uint32_t runSeed(std::optional<uint32_t> asked, bool scripted) {
    if (asked) return *asked;
    return scripted ? 1U : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

ProgramHost::ProgramHost(std::filesystem::path pictureDir) : pictureDir_(std::move(pictureDir)) {}

engine::HostBridge ProgramHost::bridge() {
    return [this](engine::HostServices* services) {
        // The callback captures this, so the ProgramHost must stay in place while a backend holds
        // it.
        if (services != nullptr) {
            installed_ = std::make_unique<BackendHostInstallation>(*services, pictureDir_);
        } else {
            installed_.reset();
        }
    };
}

engine::StateExtras ProgramHost::stateExtras() {
    return [this] {
        // Stands in while no host is installed, so state can still be reported.
        static const std::map<std::string, int> kNoRequests;
        return debugStateJson(installed_ ? installed_->host().counts() : kNoRequests);
    };
}
