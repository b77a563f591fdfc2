/*
 * Keeps the process's one host slot and the fallback that answers while it is empty.
 * platformHost() looks at the slot on each call, so a newly installed host gets the very next
 * request. The fallback accepts whatever it is asked and counts by method name alone, ignoring
 * signatures and arguments.
 */
#include "bridge/Host.h"

#include "engine/Log.h"

namespace {
// The bridge's one process-wide host slot; empty means the logging host answers.
std::unique_ptr<PlatformHost>& installedHost() {
    static std::unique_ptr<PlatformHost> host;
    return host;
}
}  // namespace

bool LoggingHost::callStaticVoid(const std::string& method, const std::string& signature) {
    (void)signature;
    record(method);
    return true;
}

bool LoggingHost::callStaticVoidWithString(const std::string& method, const std::string& signature,
                                           const std::string& argument) {
    (void)signature, (void)argument;
    record(method);
    return true;
}

std::optional<std::string> LoggingHost::callStaticString(const std::string& method, const std::string& signature) {
    (void)signature;
    record(method);
    // An empty string rather than nullopt, because nullopt would mean that the method is missing.
    return std::string{};
}

int LoggingHost::requestCount(const std::string& method) const {
    const auto it = counts_.find(method);
    return it == counts_.end() ? 0 : it->second;
}

void LoggingHost::record(const std::string& method) {
    ++counts_[method];
    engine::logTagged("HostCalls", "%s requested", method.c_str());
}

LoggingHost& loggingHost() {
    static LoggingHost host;
    return host;
}

PlatformHost& platformHost() {
    auto& host = installedHost();
    return host ? *host : loggingHost();
}

std::unique_ptr<PlatformHost> installPlatformHost(std::unique_ptr<PlatformHost> host) {
    // The old host is moved out first; assigning over the slot straight away would destroy it and
    // leave nothing to return.
    auto previous = std::move(installedHost());
    installedHost() = std::move(host);
    return previous;
}
