/*
 * Turns the game's requests into static-method calls on whichever host is installed at that
 * moment. Name and signature travel as plain strings and BackendHost compares both exactly, so a
 * change here needs the same change there.
 */
#include "bridge/HostCalls.h"

#include "bridge/Host.h"
#include "engine/Log.h"
#include "engine/WebLink.h"

void HostCalls::askToQuit() { platformHost().callStaticVoid("exitpopup", "()V"); }

void HostCalls::shareScreenshot() {
    engine::logDebug("HostCalls", "Share Image Android JNI");
    engine::logDebug("HostCalls", "Share Image Android");
    platformHost().callStaticVoidWithString("ShareImageAndroidJNI", "(Ljava/lang/String;)V", "ScreenShot.png");
}

std::string HostCalls::versionName() {
    // A host without the method and a host with an empty version look the same to the caller.
    return platformHost().callStaticString("getVersionName", "()Ljava/lang/String;").value_or(std::string{});
}

void HostCalls::openWebLink(const std::string& url) {
    if (!engine::acceptWebLink(url)) return;
    // The platform's open-URL service sits with the host; a host without it ignores the request.
    platformHost().callStaticVoidWithString("openURL", "(Ljava/lang/String;)V", url);
}
