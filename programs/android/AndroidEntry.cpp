#include "programs/android/AndroidEntry.h"

#include "app/GameApp.h"
#include "engine/Log.h"
#include "programs/android/JniHost.h"

#include <memory>

namespace {
// The one application object of the process; a second start-up (the host recreated its
// activity) replaces it.
std::unique_ptr<GameApp>& appHolder() {
    static std::unique_ptr<GameApp> app;
    return app;
}
}  // namespace

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    installPlatformHost(std::make_unique<JniHost>(vm));
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_org_quorrin_game_QuorrinActivity_nativeInit(JNIEnv* /*env*/, jclass /*cls*/) {
    engine::logTagged("main", "native start-up: creating the game application");
    appHolder() = std::make_unique<GameApp>();
}

GameApp* currentGameApp() { return appHolder().get(); }
