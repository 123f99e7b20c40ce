#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/android/JavaArgs.h"
#include "engine/android/JavaValue.h"

namespace Engine::Android {

class JavaObject;
class AndroidJavaObject;

namespace detail {
enum class MemberKind { Method, StaticMethod, Field, StaticField };
struct CallSite {
    MemberKind kind;
    std::string className;
    std::string member;
    std::string arguments;  // descriptor of the arguments, methods only
};
// The result had another type than the caller asked for: NoSuchMethodError (or
// NoSuchFieldError), since on the device the signature would not have matched.
[[noreturn]] void ThrowResultMismatch(const CallSite& site, const char* wanted);

template <class R>
struct JavaResult;
template <>
struct JavaResult<void> {
    static constexpr const char* descriptor = "V";
};
template <>
struct JavaResult<JavaValue> {
    static constexpr const char* descriptor = "Ljava/lang/Object;";
    static std::optional<JavaValue> From(const JavaValue& v) { return v; }
};
template <class T, const char* D>
struct PrimitiveResult {
    static constexpr const char* descriptor = D;
    static std::optional<T> From(const JavaValue& v) {
        if (auto p = v.Get<T>()) return *p;
        return std::nullopt;
    }
};
inline constexpr char kBool[] = "Z";
inline constexpr char kInt[] = "I";
inline constexpr char kLong[] = "J";
inline constexpr char kFloat[] = "F";
inline constexpr char kDouble[] = "D";
template <>
struct JavaResult<bool> : PrimitiveResult<bool, kBool> {};
template <>
struct JavaResult<int32_t> : PrimitiveResult<int32_t, kInt> {};
template <>
struct JavaResult<int64_t> : PrimitiveResult<int64_t, kLong> {};
template <>
struct JavaResult<float> : PrimitiveResult<float, kFloat> {};
template <>
struct JavaResult<double> : PrimitiveResult<double, kDouble> {};
// A null String reads as empty here; ask for std::optional<std::string> to tell null apart.
template <>
struct JavaResult<std::string> {
    static constexpr const char* descriptor = "Ljava/lang/String;";
    static std::optional<std::string> From(const JavaValue& v) {
        if (v.IsNull()) return std::string();
        if (auto p = v.Get<std::string>()) return *p;
        return std::nullopt;
    }
};
template <>
struct JavaResult<std::optional<std::string>> {
    static constexpr const char* descriptor = "Ljava/lang/String;";
    static std::optional<std::optional<std::string>> From(const JavaValue& v) {
        if (v.IsNull()) return std::optional<std::string>();
        if (auto p = v.Get<std::string>()) return std::optional<std::string>(*p);
        return std::nullopt;
    }
};
// A null array reads as empty.
template <>
struct JavaResult<std::vector<uint8_t>> {
    static constexpr const char* descriptor = "[B";
    static std::optional<std::vector<uint8_t>> From(const JavaValue& v) {
        if (v.IsNull()) return std::vector<uint8_t>();
        if (auto p = v.Get<std::vector<uint8_t>>()) return *p;
        return std::nullopt;
    }
};
template <>
struct JavaResult<std::vector<std::string>> {
    static constexpr const char* descriptor = "[Ljava/lang/String;";
    static std::optional<std::vector<std::string>> From(const JavaValue& v) {
        if (v.IsNull()) return std::vector<std::string>();
        if (auto p = v.Get<std::vector<std::string>>()) return *p;
        return std::nullopt;
    }
};

template <class R>
R Convert(const JavaValue& v, const CallSite& site) {
    if constexpr (std::is_void_v<R>) {
        (void)v;
        (void)site;
    } else {
        auto r = JavaResult<R>::From(v);
        if (!r) ThrowResultMismatch(site, JavaResult<R>::descriptor);
        return std::move(*r);
    }
}

template <class T>
JavaValue ToJava(T&& value);

template <class... A>
JavaArgs MakeArgs(A&&... args) {
    return JavaArgs(std::vector<JavaValue>{ToJava(std::forward<A>(args))...});
}
}  // namespace detail

// A handle to a Java object, like a global reference: it keeps the object alive until
// the handle is disposed or destroyed. Copies are further handles to the same object. A
// handle may hold null (a Java null result); using it then raises NullReferenceException.
//
//   AndroidJavaObject drm("android.media.MediaDrm", uuid);
//   auto id = drm.Call<std::vector<uint8_t>>("getPropertyByteArray", "deviceUniqueId");
//   drm.Call("close");
//
// Result types: void, bool, int32_t, int64_t, float, double, std::string,
// std::optional<std::string>, std::vector<uint8_t>, std::vector<std::string>,
// AndroidJavaObject, JavaValue.
class AndroidJavaObject {
public:
    AndroidJavaObject() = default;
    // Constructs a Java object: `new className(args...)`.
    template <class... A>
    explicit AndroidJavaObject(const std::string& className, A&&... args)
        : AndroidJavaObject(Construct(className, detail::MakeArgs(std::forward<A>(args)...))) {}
    // A handle to an object of the Java side (null gives a null handle).
    static AndroidJavaObject FromRaw(std::shared_ptr<JavaObject> object);

    AndroidJavaObject(const AndroidJavaObject& other);
    AndroidJavaObject(AndroidJavaObject&& other) noexcept;
    AndroidJavaObject& operator=(const AndroidJavaObject& other);
    AndroidJavaObject& operator=(AndroidJavaObject&& other) noexcept;
    ~AndroidJavaObject();

    template <class R = void, class... A>
    R Call(const std::string& method, A&&... args) const {
        JavaArgs a = detail::MakeArgs(std::forward<A>(args)...);
        JavaValue v = CallRaw(method, a);
        return detail::Convert<R>(
            v, {detail::MemberKind::Method, className(), method, a.Descriptor()});
    }
    template <class R = void, class... A>
    R CallStatic(const std::string& method, A&&... args) const {
        JavaArgs a = detail::MakeArgs(std::forward<A>(args)...);
        JavaValue v = CallStaticRaw(method, a);
        return detail::Convert<R>(
            v, {detail::MemberKind::StaticMethod, className(), method, a.Descriptor()});
    }
    template <class R>
    R Get(const std::string& field) const {
        JavaValue v = GetRaw(field, detail::JavaResult<R>::descriptor);
        return detail::Convert<R>(v, {detail::MemberKind::Field, className(), field, ""});
    }
    template <class R>
    R GetStatic(const std::string& field) const {
        JavaValue v = GetStaticRaw(field, detail::JavaResult<R>::descriptor);
        return detail::Convert<R>(v, {detail::MemberKind::StaticField, className(), field, ""});
    }

    // Releases the handle; the object lives on while others hold it.
    void Dispose();
    bool IsNull() const { return !object_; }
    explicit operator bool() const { return object_ != nullptr; }
    // The Java class name of the object ("" for a null handle).
    std::string className() const;
    std::shared_ptr<JavaObject> GetRawObject() const { return object_; }

    JavaValue CallRaw(const std::string& method, const JavaArgs& args) const;
    JavaValue CallStaticRaw(const std::string& method, const JavaArgs& args) const;
    JavaValue GetRaw(const std::string& field, const std::string& descriptor) const;
    JavaValue GetStaticRaw(const std::string& field, const std::string& descriptor) const;

private:
    explicit AndroidJavaObject(std::shared_ptr<JavaObject> object);
    static std::shared_ptr<JavaObject> Construct(const std::string& className,
                                                 const JavaArgs& args);
    const std::shared_ptr<JavaObject>& Require(const std::string& member) const;
    std::shared_ptr<JavaObject> object_;
};

namespace detail {
template <>
struct JavaResult<AndroidJavaObject> {
    static constexpr const char* descriptor = "Ljava/lang/Object;";
    static std::optional<AndroidJavaObject> From(const JavaValue& v) {
        if (v.IsNull()) return AndroidJavaObject();
        if (auto o = v.object()) return AndroidJavaObject::FromRaw(o);
        return std::nullopt;
    }
};

template <class T>
JavaValue ToJava(T&& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, AndroidJavaObject>) {
        return JavaValue(value.GetRawObject());
    } else if constexpr (std::is_same_v<D, JavaValue>) {
        return value;
    } else {
        return JavaValue(std::forward<T>(value));
    }
}
}  // namespace detail

}  // namespace Engine::Android
