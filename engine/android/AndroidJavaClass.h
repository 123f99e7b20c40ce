#pragma once

#include <string>
#include <utility>

#include "engine/android/AndroidJavaObject.h"

namespace Engine::Android {

// A handle to a Java class, for its static members. Opening a class nobody registered
// throws AndroidJavaException (java.lang.ClassNotFoundException). The class is resolved
// by name at every call, so a class replaced later is the one called.
//
//   AndroidJavaClass version("android.os.Build$VERSION");
//   int sdk = version.GetStatic<int32_t>("SDK_INT");
class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string className);
    AndroidJavaClass(const AndroidJavaClass& other);
    AndroidJavaClass(AndroidJavaClass&& other) noexcept;
    AndroidJavaClass& operator=(const AndroidJavaClass& other);
    AndroidJavaClass& operator=(AndroidJavaClass&& other) noexcept;
    ~AndroidJavaClass();

    template <class R = void, class... A>
    R CallStatic(const std::string& method, A&&... args) const {
        JavaArgs a = detail::MakeArgs(std::forward<A>(args)...);
        JavaValue v = CallStaticRaw(method, a);
        return detail::Convert<R>(
            v, {detail::MemberKind::StaticMethod, className_, method, a.Descriptor()});
    }
    template <class R>
    R GetStatic(const std::string& field) const {
        JavaValue v = GetStaticRaw(field, detail::JavaResult<R>::descriptor);
        return detail::Convert<R>(v, {detail::MemberKind::StaticField, className_, field, ""});
    }

    void Dispose();
    bool IsDisposed() const { return !open_; }
    const std::string& className() const { return className_; }

    JavaValue CallStaticRaw(const std::string& method, const JavaArgs& args) const;
    JavaValue GetStaticRaw(const std::string& field, const std::string& descriptor) const;

private:
    void Require(const std::string& member) const;
    std::string className_;
    bool open_ = false;
};

}  // namespace Engine::Android
