// PlatformHost: the host program around the game (the Android activity, or the desktop window)
// as the game's bridge calls it. Calls name a static method of the host by its name and type
// signature, the way the host's Java side declares them; a host that lacks a method answers
// "not found" and the call is a silent no-op. One host is installed for the whole process.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

/// Slash-separated class path of the host activity whose static methods the bridge calls.
inline constexpr const char* kHostActivityClassPath = "org/quorrin/game/QuorrinActivity";

class PlatformHost {
public:
    virtual ~PlatformHost() = default;
    /// Calls a static method taking and returning nothing (signature "()V"); false when the host lacks it.
    virtual bool callStaticVoid(const std::string& method, const std::string& signature) = 0;
    /// Calls a static method taking one string and returning nothing; false when the host lacks it.
    virtual bool callStaticVoidWithString(const std::string& method, const std::string& signature,
                                          const std::string& argument) {
        (void)method, (void)signature, (void)argument;
        return false;
    }
    /// Calls a static method returning a string; nothing when the host lacks it.
    virtual std::optional<std::string> callStaticString(const std::string& method, const std::string& signature) {
        (void)method, (void)signature;
        return std::nullopt;
    }
};

/// The host used until a real one is installed: it has every method, logs each request as
/// "<method> requested" and counts it, so tests and the scripted mode can read what was asked.
class LoggingHost : public PlatformHost {
public:
    bool callStaticVoid(const std::string& method, const std::string& signature) override;
    bool callStaticVoidWithString(const std::string& method, const std::string& signature,
                                  const std::string& argument) override;
    std::optional<std::string> callStaticString(const std::string& method, const std::string& signature) override;
    /// How many times a method was requested since this host was made (or last reset).
    int requestCount(const std::string& method) const;
    /// Forgets every count.
    void resetCounts() { counts_.clear(); }

private:
    void record(const std::string& method);
    std::map<std::string, int> counts_;
};

/// The installed host (the process's logging host when none is installed).
PlatformHost& platformHost();
/// Installs a host for the whole process and returns the one it replaces; nullptr goes back to the logging host.
std::unique_ptr<PlatformHost> installPlatformHost(std::unique_ptr<PlatformHost> host);
/// The process's logging host (the default), to read or reset its counts.
LoggingHost& loggingHost();
