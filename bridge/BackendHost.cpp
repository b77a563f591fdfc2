/*
 * Answers the game's host calls on the desktop by matching a method name and type signature, then
 * handing the work to the backend's services. A call that does not match returns before it is
 * counted or acted on. A match is counted first, so the count covers requests that are then
 * declined or refused. BackendHostInstallation puts such a host in the process-wide slot and
 * empties the slot when it is destroyed.
 */
#include "bridge/BackendHost.h"

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kShareSignature = "(Ljava/lang/String;)V";
}  // namespace

BackendHost::BackendHost(engine::HostServices& services, fs::path dataDir)
    : services_(services), dataDir_(std::move(dataDir)) {}

bool BackendHost::callStaticVoid(const std::string& method, const std::string& signature) {
    if (method != "exitpopup" || signature != "()V") return false;
    ++counts_[method];
    // The call returns true even when the quit is declined: the result says that the host has the
    // method, not what was decided.
    if (services_.confirmQuit()) services_.requestQuit();
    return true;
}

bool BackendHost::callStaticVoidWithString(const std::string& method, const std::string& signature,
                                           const std::string& argument) {
    if (signature != kShareSignature) return false;
    if (method == "ShareImageAndroidJNI") {
        ++counts_[method];
        share(argument);
        return true;
    }
    if (method == "openURL") {
        ++counts_[method];
        services_.openUrl(argument);
        return true;
    }
    return false;
}

std::optional<std::string> BackendHost::callStaticString(const std::string& method, const std::string& signature) {
    if (method != "getVersionName" || signature != "()Ljava/lang/String;") return std::nullopt;
    ++counts_[method];
    return std::string(QUORRIN_VERSION);
}

// The game names the picture; only a plain file name is taken, so it lands in the data folder.
void BackendHost::share(const std::string& name) {
    const fs::path file(name);
    // A name with a folder differs from its own filename(): "a/b.png" gives "b.png" and is
    // refused. The empty name, "." and ".." equal theirs, so they need their own tests.
    if (name.empty() || file.filename() != file || name == "." || name == "..") {
        engine::logTagged("host", "refused to save a picture named \"%s\": not a plain file name", name.c_str());
        return;
    }
    // The error_code overload keeps a failed create from throwing; the save is tried anyway, and
    // success is logged only if it worked.
    std::error_code ec;
    fs::create_directories(dataDir_, ec);
    const fs::path target = dataDir_ / file;
    if (services_.saveFrame(target.string())) engine::logTagged("host", "saved the frame as %s", target.c_str());
}

BackendHostInstallation::BackendHostInstallation(engine::HostServices& services, const fs::path& dataDir) {
    auto host = std::make_unique<BackendHost>(services, dataDir);
    // Taken before the move, which leaves `host` null. The slot owns the object from here on, so
    // host_ is good only while this host stays installed.
    host_ = host.get();
    installPlatformHost(std::move(host));
}

BackendHostInstallation::~BackendHostInstallation() { installPlatformHost(nullptr); }
