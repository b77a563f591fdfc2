// The host bridge against a real Java VM: the stand-in host class records what the game asked.
#include "bridge/HostCalls.h"
#include "engine/Log.h"
#include "programs/android/AndroidEntry.h"
#include "programs/android/JniHost.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string_view>
#include <vector>
#include <string>

namespace {

// Both are filled once by JavaVmEnvironment::SetUp before the first test runs. A JNIEnv is valid
// only on the thread it was handed to, so the helpers below must be called on the thread that
// created the VM.
JavaVM* gVm = nullptr;
JNIEnv* gEnv = nullptr;

// A Java VM can be made only once per process: every test shares this one.
class JavaVmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The VM options hold bare pointers into this string's buffer, so it has to stay alive and
        // unchanged until JNI_CreateJavaVM has returned.
        std::string classPath = std::string("-Djava.class.path=") + QUORRIN_JAVA_CLASSES;
        JavaVMOption options[2];
        options[0].optionString = classPath.data();
        options[1].optionString = const_cast<char*>("-Xrs");  // leave the process's signals alone
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        // With JNI_FALSE the VM refuses to start on an option it does not know, so a mistyped
        // option shows up here and not as odd behaviour in a later test.
        args.ignoreUnrecognized = JNI_FALSE;
        ASSERT_EQ(JNI_CreateJavaVM(&gVm, reinterpret_cast<void**>(&gEnv), &args), JNI_OK)
            << "could not start a Java VM; is a JDK installed (default-jdk-headless)?";
        // What the VM does when it loads the game's library.
        ASSERT_EQ(JNI_OnLoad(gVm, nullptr), JNI_VERSION_1_6);
    }
    // Only the installed host is taken out; the VM itself is left running until the process ends.
    void TearDown() override { installPlatformHost(nullptr); }
};

// The initialiser of this constant registers the environment before main runs. GoogleTest takes
// ownership of the object and deletes it, so nothing here may free it.
const auto* const kVmEnvironment = ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment);

// Reads a static int field ("I" is its JNI signature) of a class named with slashes. The local
// reference is deleted by hand because this thread never returns to Java, which is when the VM
// would free it.
int staticInt(const char* cls, const char* field) {
    jclass c = gEnv->FindClass(cls);
    jint value = gEnv->GetStaticIntField(c, gEnv->GetStaticFieldID(c, field, "I"));
    gEnv->DeleteLocalRef(c);
    return value;
}

std::string staticString(const char* cls, const char* field) {
    jclass c = gEnv->FindClass(cls);
    auto s = static_cast<jstring>(gEnv->GetStaticObjectField(c, gEnv->GetStaticFieldID(c, field, "Ljava/lang/String;")));
    const char* chars = gEnv->GetStringUTFChars(s, nullptr);
    // The text is copied before the characters are released, since the pointer is invalid after
    // that.
    std::string text = chars;
    gEnv->ReleaseStringUTFChars(s, chars);
    gEnv->DeleteLocalRef(s);
    gEnv->DeleteLocalRef(c);
    return text;
}

constexpr const char* kHost = "org/quorrin/game/QuorrinActivity";

}  // namespace

TEST(JniHost, ExitGameCallsTheHostsExitPopupOncePerCall) {
    // The counter is a static Java field and lives as long as the shared VM, so tests compare with
    // its earlier value and not with zero.
    const int before = staticInt(kHost, "exitPopupCalls");
    HostCalls::askToQuit();
    EXPECT_EQ(staticInt(kHost, "exitPopupCalls"), before + 1);
    HostCalls::askToQuit();
    HostCalls::askToQuit();
    EXPECT_EQ(staticInt(kHost, "exitPopupCalls"), before + 3);
}

TEST(JniHost, CheckVersionReturnsTheHostsString) { EXPECT_EQ(HostCalls::versionName(), "1.0.7-host"); }

TEST(JniHost, ShareMyImagePassesTheScreenshotName) {
    const int before = staticInt(kHost, "shareCalls");
    HostCalls::shareScreenshot();
    EXPECT_EQ(staticInt(kHost, "shareCalls"), before + 1);
    EXPECT_EQ(staticString(kHost, "lastSharedImage"), "ScreenShot.png");
}

TEST(JniHost, AHostWithoutTheMethodIsASilentNoOpAndTheNextCallWorks) {
    // installPlatformHost hands back the host it replaces; it is kept so that it can be put back
    // at the end.
    auto previous = installPlatformHost(std::make_unique<JniHost>(gVm, "org/quorrin/test/BareHost"));
    HostCalls::askToQuit();  // BareHost has no exitpopup
    EXPECT_FALSE(gEnv->ExceptionCheck()) << "a failed lookup must not leave a pending Java exception";
    HostCalls::shareScreenshot();
    EXPECT_FALSE(gEnv->ExceptionCheck());
    EXPECT_EQ(HostCalls::versionName(), "0.9-bare");  // the next call still goes through

    // A host class that does not exist at all behaves the same.
    installPlatformHost(std::make_unique<JniHost>(gVm, "org/quorrin/test/NoSuchHost"));
    HostCalls::askToQuit();
    EXPECT_FALSE(gEnv->ExceptionCheck());
    // Without a class to ask, the version comes back as an empty string.
    EXPECT_EQ(HostCalls::versionName(), "");

    installPlatformHost(std::move(previous));
    // One more counted call shows that the first host works again after the two swaps.
    const int before = staticInt(kHost, "exitPopupCalls");
    HostCalls::askToQuit();
    EXPECT_EQ(staticInt(kHost, "exitPopupCalls"), before + 1);
}

TEST(AndroidEntry, StartUpEntryLogsOneLineUnderMainAndReplacesTheOldApplication) {
    std::vector<std::string> mainLines;
    auto previous = engine::setLogSink([&](std::string_view tag, std::string_view message) {
        if (tag == "main") mainLines.emplace_back(message);
    });
    // The exported entry is called as a plain function, with null in place of the Java caller.
    Java_org_quorrin_game_QuorrinActivity_nativeInit(gEnv, nullptr);
    EXPECT_EQ(mainLines.size(), 1u);
    ASSERT_NE(currentGameApp(), nullptr);
    Java_org_quorrin_game_QuorrinActivity_nativeInit(gEnv, nullptr);  // the old one is deleted (ASan/valgrind would see a leak)
    EXPECT_EQ(mainLines.size(), 2u);
    EXPECT_NE(currentGameApp(), nullptr);
    engine::setLogSink(previous);
}
