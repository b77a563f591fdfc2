#include "platform/ObjClass.h"

#include "engine/Log.h"
#include "platform/Host.h"

#include <cctype>

void ObjClass::exitGame() { platformHost().callStaticVoid("exitpopup", "()V"); }

void ObjClass::ShareMyImage() {
    engine::logTagged("ObjClass", "Share Image Android JNI");
    engine::logTagged("ObjClass", "Share Image Android");
    platformHost().callStaticVoidWithString("ShareImageAndroidJNI", "(Ljava/lang/String;)V", "ScreenShot.png");
}

std::string ObjClass::checkVersion() {
    return platformHost().callStaticString("getVersionName", "()Ljava/lang/String;").value_or(std::string{});
}

bool ObjClass::isWebLink(const std::string& url) {
    // Only web pages: a "file:", "intent:" or custom-scheme link could open a local file or
    // start another program on the player's device.
    std::string scheme;
    for (char c : url) {
        if (c == ':') break;
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (scheme != "http" && scheme != "https") return false;
    if (url.compare(scheme.size(), 3, "://") != 0 || url.size() <= scheme.size() + 3) return false;
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;  // no spaces or control characters
    }
    return true;
}

void ObjClass::MoreGameLink(const std::string& url) {
    if (!isWebLink(url)) {
        engine::logTagged("ObjClass", "refused to open a link that is not an http or https address");
        return;
    }
    // The platform's open-URL service sits with the host; a host without it ignores the request.
    platformHost().callStaticVoidWithString("openURL", "(Ljava/lang/String;)V", url);
}
