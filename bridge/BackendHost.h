// BackendHost: the desktop program as the game's host: the exit dialog, sharing a picture of the
// frame, the version name and web links, over the services of the desktop backend. Every request
// is counted for the scripted mode's `state`.
#pragma once

#include "bridge/Host.h"
#include "engine/Host.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

class BackendHost : public PlatformHost {
public:
    BackendHost(engine::HostServices& services, std::filesystem::path dataDir);

    bool callStaticVoid(const std::string& method, const std::string& signature) override;
    bool callStaticVoidWithString(const std::string& method, const std::string& signature, const std::string& argument) override;
    std::optional<std::string> callStaticString(const std::string& method, const std::string& signature) override;

    /// How often each host method was asked for.
    const std::map<std::string, int>& counts() const { return counts_; }

private:
    void share(const std::string& name);

    engine::HostServices& services_;
    std::filesystem::path dataDir_;
    std::map<std::string, int> counts_;
};

/// Installs a desktop host for as long as it lives, then puts the default back.
class BackendHostInstallation {
public:
    BackendHostInstallation(engine::HostServices& services, const std::filesystem::path& dataDir);
    ~BackendHostInstallation();
    BackendHostInstallation(const BackendHostInstallation&) = delete;
    BackendHostInstallation& operator=(const BackendHostInstallation&) = delete;
    const BackendHost& host() const { return *host_; }

private:
    BackendHost* host_;
};
