/*
 * Runs every host call in one sequence: env() gets the thread's Java environment, lookUp() finds
 * the class and method, the method is called, and clearException() runs before the result is used.
 * A missing environment or method ends the call early with false or nullopt. A true result means
 * only that the method was found and called, since an exception it threw is cleared and not
 * reported.
 */
#include "programs/android/JniHost.h"

#include "engine/Log.h"

JniHost::JniHost(JavaVM* vm, std::string classPath) : vm_(vm), classPath_(std::move(classPath)) {}

JNIEnv* JniHost::env() const {
    JNIEnv* env = nullptr;
    // GetEnv finds an environment the thread already has and attaches nothing, so a detached
    // thread takes this branch.
    if (!vm_ || vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        // Bridge calls come from the game's main thread, which the host has attached.
        engine::logTagged("HostCalls", "no Java environment on this thread; call ignored");
        return nullptr;
    }
    return env;
}

void JniHost::clearException(JNIEnv* env) {
    if (env->ExceptionCheck()) env->ExceptionClear();
}

JniHost::StaticMethod JniHost::lookUp(JNIEnv* env, const std::string& method, const std::string& signature) const {
    StaticMethod found;
    found.cls = env->FindClass(classPath_.c_str());
    if (!found.cls) {
        clearException(env);
        return {};
    }
    found.id = env->GetStaticMethodID(found.cls, method.c_str(), signature.c_str());
    if (!found.id) {
        // NoSuchMethodError is pending now; a host without this method makes the call a no-op.
        clearException(env);
        // The caller gets an empty StaticMethod and so has no reference to delete; it must be
        // released here.
        env->DeleteLocalRef(found.cls);
        return {};
    }
    return found;
}

bool JniHost::callStaticVoid(const std::string& method, const std::string& signature) {
    JNIEnv* e = env();
    if (!e) return false;
    StaticMethod m = lookUp(e, method, signature);
    if (!m.id) return false;
    e->CallStaticVoidMethod(m.cls, m.id);
    clearException(e);
    e->DeleteLocalRef(m.cls);
    return true;
}

bool JniHost::callStaticVoidWithString(const std::string& method, const std::string& signature,
                                       const std::string& argument) {
    JNIEnv* e = env();
    if (!e) return false;
    StaticMethod m = lookUp(e, method, signature);
    if (!m.id) return false;
    jstring text = e->NewStringUTF(argument.c_str());
    e->CallStaticVoidMethod(m.cls, m.id, text);
    clearException(e);
    e->DeleteLocalRef(text);
    e->DeleteLocalRef(m.cls);
    return true;
}

std::optional<std::string> JniHost::callStaticString(const std::string& method, const std::string& signature) {
    JNIEnv* e = env();
    if (!e) return std::nullopt;
    StaticMethod m = lookUp(e, method, signature);
    if (!m.id) return std::nullopt;
    auto result = static_cast<jstring>(e->CallStaticObjectMethod(m.cls, m.id));
    // Reading the string with an exception still pending is not allowed in JNI, so this comes
    // first.
    clearException(e);
    std::string text;
    if (result) {
        const char* chars = e->GetStringUTFChars(result, nullptr);
        if (chars) {
            // Copies the characters, because chars is invalid once released.
            text = chars;
            e->ReleaseStringUTFChars(result, chars);
        }
        e->DeleteLocalRef(result);
    }
    e->DeleteLocalRef(m.cls);
    // A null Java string arrives here as empty text, distinct from nullopt.
    return text;
}
