#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Exceptions.h"

namespace Engine::Android {

// A Java exception surfacing through the bridge. what() reads like Java's toString():
// "java.lang.ClassNotFoundException: com.example.Foo".
class AndroidJavaException : public Engine::Exception {
public:
    AndroidJavaException(std::string javaClass, std::string detail);

    const std::string& javaClassName() const { return javaClass_; }
    const std::string& detail() const { return detail_; }
    bool Is(std::string_view javaClass) const { return javaClass_ == javaClass; }

private:
    std::string javaClass_;
    std::string detail_;
};

// The Java exception classes the bridge and the built-in classes raise.
namespace JavaExceptions {
inline constexpr const char* ClassNotFound = "java.lang.ClassNotFoundException";
inline constexpr const char* NoSuchMethod = "java.lang.NoSuchMethodError";
inline constexpr const char* NoSuchField = "java.lang.NoSuchFieldError";
inline constexpr const char* NullPointer = "java.lang.NullPointerException";
inline constexpr const char* IllegalArgument = "java.lang.IllegalArgumentException";
inline constexpr const char* IllegalState = "java.lang.IllegalStateException";
inline constexpr const char* IndexOutOfBounds = "java.lang.IndexOutOfBoundsException";
inline constexpr const char* ClassCast = "java.lang.ClassCastException";
inline constexpr const char* Runtime = "java.lang.RuntimeException";
inline constexpr const char* Security = "java.lang.SecurityException";
inline constexpr const char* Execution = "java.util.concurrent.ExecutionException";
inline constexpr const char* UnsupportedScheme = "android.media.UnsupportedSchemeException";
inline constexpr const char* CursorIndexOutOfBounds =
    "android.database.CursorIndexOutOfBoundsException";
}  // namespace JavaExceptions

[[noreturn]] void ThrowJava(const std::string& javaClass, const std::string& detail);

// Raised by JavaArgs when the arguments do not fit a method; the bridge reports it as a
// NoSuchMethodError, the way a call with a wrong signature fails on the device.
class JavaArgumentMismatch : public std::exception {
public:
    explicit JavaArgumentMismatch(std::string what) : what_(std::move(what)) {}
    const char* what() const noexcept override { return what_.c_str(); }

private:
    std::string what_;
};

}  // namespace Engine::Android
