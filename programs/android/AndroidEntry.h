// The native entry points the Android host calls when it loads the game's library.
#pragma once

#include <jni.h>

class GameApp;

extern "C" {
/// Called by the Java VM when it loads the library: keeps the VM and installs the JNI host.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
/// The native start-up entry: writes one log line under "main", then makes the GameApp,
/// replacing (and deleting) any one made before.
JNIEXPORT void JNICALL Java_org_quorrin_game_QuorrinActivity_nativeInit(JNIEnv* env, jclass cls);
}

/// The application object the start-up entry made, or nullptr.
GameApp* currentGameApp();
