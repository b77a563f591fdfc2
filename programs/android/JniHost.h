// JniHost: the Android host activity reached through JNI. Each call looks up a static method of
// the host class by name and type signature, calls it, converts a returned Java string, and
// releases the local references it made. A failed lookup leaves a pending Java exception; it is
// cleared before returning, so the call is a silent no-op and the next call works.
#pragma once

#include "bridge/Host.h"

#include <jni.h>

#include <string>

class JniHost : public PlatformHost {
public:
    /// Calls into the class at `classPath` (slash-separated) through the Java VM the library was loaded into.
    explicit JniHost(JavaVM* vm, std::string classPath = kHostActivityClassPath);

    bool callStaticVoid(const std::string& method, const std::string& signature) override;
    bool callStaticVoidWithString(const std::string& method, const std::string& signature,
                                  const std::string& argument) override;
    std::optional<std::string> callStaticString(const std::string& method, const std::string& signature) override;

private:
    /// A looked-up static method; `cls` is a local reference the caller must delete.
    struct StaticMethod {
        jclass cls = nullptr;
        jmethodID id = nullptr;
    };
    JNIEnv* env() const;
    /// Finds the method, or returns an empty StaticMethod with no exception left pending.
    StaticMethod lookUp(JNIEnv* env, const std::string& method, const std::string& signature) const;
    /// Clears an exception the host method threw, so it cannot leak into the next call.
    static void clearException(JNIEnv* env);

    JavaVM* vm_;
    std::string classPath_;
};
