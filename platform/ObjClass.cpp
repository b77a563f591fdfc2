/*
 * Passes the game's requests for an exit popup, image sharing, the version name and opening a link
 * to static methods of the platform host, each named by method and JNI signature. Whether the host
 * carried out a void call is not passed back.
 */
#include "platform/ObjClass.h"

#include "engine/Log.h"
#include "engine/WebLink.h"
#include "platform/Host.h"

void ObjClass::exitGame() { platformHost().callStaticVoid("exitpopup", "()V"); }

void ObjClass::ShareMyImage() {
    engine::logDebug("ObjClass", "Share Image Android JNI");
    engine::logDebug("ObjClass", "Share Image Android");
    platformHost().callStaticVoidWithString("ShareImageAndroidJNI", "(Ljava/lang/String;)V", "ScreenShot.png");
}

std::string ObjClass::checkVersion() {
    // No answer from the host becomes an empty string.
    return platformHost().callStaticString("getVersionName", "()Ljava/lang/String;").value_or(std::string{});
}

void ObjClass::MoreGameLink(const std::string& url) {
    if (!engine::isWebLink(url)) {
        engine::logTagged("ObjClass", "refused to open a link that is not an http or https address");
        return;
    }
    // The platform's open-URL service sits with the host; a host without it ignores the request.
    platformHost().callStaticVoidWithString("openURL", "(Ljava/lang/String;)V", url);
}
