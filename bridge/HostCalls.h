// HostCalls: the calls the game makes into its host program (the Android activity, or the
// desktop window): the exit dialog, and three calls the bridge carries but no screen uses.
#pragma once

#include <string>

class HostCalls {
public:
    /// Asks the host for its exit dialog ("exitpopup" "()V"); a no-op when the host lacks it.
    static void askToQuit();
    /// Asks the host to share "ScreenShot.png" ("ShareImageAndroidJNI"); a no-op when the host lacks it.
    static void shareScreenshot();
    /// The app's version name from the host ("getVersionName"), or empty when the host lacks it.
    static std::string versionName();
    /// Asks the host to open a web link; only what engine::isWebLink allows (http and https
    /// addresses with a host) is passed on, anything else is refused with one log line.
    static void openWebLink(const std::string& url);
};
