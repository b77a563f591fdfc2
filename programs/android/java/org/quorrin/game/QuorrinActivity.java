package org.quorrin.game;

/**
 * The Java side of the game's host bridge: the static methods the native game calls, by name
 * and signature. On Android this class is the game's activity; here it is the desktop stand-in
 * used by the bridge test, recording every call instead of showing a dialog.
 */
public final class QuorrinActivity {
    public static int exitPopupCalls = 0;
    public static int shareCalls = 0;
    public static String lastSharedImage = "";

    private QuorrinActivity() {}

    /** Shows the exit dialog. */
    public static void exitpopup() {
        exitPopupCalls++;
    }

    /** Shares the image file with the given name. */
    public static void ShareImageAndroidJNI(String imageName) {
        shareCalls++;
        lastSharedImage = imageName;
    }

    /** The app's version name. */
    public static String getVersionName() {
        return "1.0.7-host";
    }

    /** Starts the native game (implemented by the game's library). */
    public static native void nativeInit();
}
