/*
 * Holds a Java class by name and passes static calls and field reads on to JavaRuntime, which is
 * told of each handle opened and released. Copying an open handle opens another, while moving
 * hands over the existing one without a new count. Once disposed or moved from, a handle throws on
 * use.
 */
#include "engine/android/AndroidJavaClass.h"

#include "engine/android/AndroidJavaException.h"
#include "engine/android/JavaRuntime.h"
#include "engine/core/Exceptions.h"

namespace Engine::Android {

AndroidJavaClass::AndroidJavaClass(std::string className) : className_(std::move(className)) {
    // Throws before the handle is counted, so a failed construction leaves nothing to release.
    if (!JavaRuntime::IsClassRegistered(className_))
        ThrowJava(JavaExceptions::ClassNotFound, className_);
    open_ = true;
    JavaRuntime::NoteHandleOpened();
}

AndroidJavaClass::AndroidJavaClass(const AndroidJavaClass& other)
    : className_(other.className_), open_(other.open_) {
    if (open_) JavaRuntime::NoteHandleOpened();
}

AndroidJavaClass::AndroidJavaClass(AndroidJavaClass&& other) noexcept
    : className_(std::move(other.className_)), open_(other.open_) {
    // Without this, both destructors would release the one handle that was counted.
    other.open_ = false;
}

AndroidJavaClass& AndroidJavaClass::operator=(const AndroidJavaClass& other) {
    if (this != &other) {
        // Releases the handle held so far before taking the other. The self check matters here:
        // disposing first would close the very handle about to be copied.
        Dispose();
        className_ = other.className_;
        open_ = other.open_;
        if (open_) JavaRuntime::NoteHandleOpened();
    }
    return *this;
}

AndroidJavaClass& AndroidJavaClass::operator=(AndroidJavaClass&& other) noexcept {
    if (this != &other) {
        Dispose();
        className_ = std::move(other.className_);
        open_ = other.open_;
        other.open_ = false;
    }
    return *this;
}

AndroidJavaClass::~AndroidJavaClass() {
    Dispose();
}

void AndroidJavaClass::Dispose() {
    // Makes repeated calls harmless, as when the destructor follows an explicit Dispose.
    if (!open_) return;
    open_ = false;
    JavaRuntime::NoteHandleReleased();
}

void AndroidJavaClass::Require(const std::string& member) const {
    if (!open_)
        throw Engine::ObjectDisposedException("AndroidJavaClass " + className_ +
                                              " is disposed: cannot use '" + member + "'");
}

JavaValue AndroidJavaClass::CallStaticRaw(const std::string& method, const JavaArgs& args) const {
    Require(method);
    return JavaRuntime::CallStatic(className_, method, args);
}

JavaValue AndroidJavaClass::GetStaticRaw(const std::string& field,
                                         const std::string& descriptor) const {
    Require(field);
    return JavaRuntime::GetStatic(className_, field, descriptor);
}

}  // namespace Engine::Android
