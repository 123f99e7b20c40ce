#include "engine/android/AndroidJavaObject.h"

#include "engine/android/AndroidJavaException.h"
#include "engine/android/JavaObject.h"
#include "engine/android/JavaRuntime.h"
#include "engine/core/Exceptions.h"

namespace Engine::Android {

namespace detail {
void ThrowResultMismatch(const CallSite& site, const char* wanted) {
    const std::string cls = ClassDescriptor(site.className);
    switch (site.kind) {
        case MemberKind::Method:
            ThrowJava(JavaExceptions::NoSuchMethod, "no non-static method \"" + cls + "." +
                                                        site.member + site.arguments + wanted +
                                                        "\"");
        case MemberKind::StaticMethod:
            ThrowJava(
                JavaExceptions::NoSuchMethod,
                "no static method \"" + cls + "." + site.member + site.arguments + wanted + "\"");
        case MemberKind::Field:
        case MemberKind::StaticField:
            break;
    }
    ThrowJava(JavaExceptions::NoSuchField, "no \"" + std::string(wanted) + "\" field \"" +
                                               site.member + "\" in class \"" + cls +
                                               "\" or its superclasses");
}
}  // namespace detail

AndroidJavaObject::AndroidJavaObject(std::shared_ptr<JavaObject> object)
    : object_(std::move(object)) {
    if (object_) JavaRuntime::NoteHandleOpened();
}

AndroidJavaObject AndroidJavaObject::FromRaw(std::shared_ptr<JavaObject> object) {
    return AndroidJavaObject(std::move(object));
}

std::shared_ptr<JavaObject> AndroidJavaObject::Construct(const std::string& className,
                                                         const JavaArgs& args) {
    return JavaRuntime::Construct(className, args);
}

AndroidJavaObject::AndroidJavaObject(const AndroidJavaObject& other) : object_(other.object_) {
    if (object_) JavaRuntime::NoteHandleOpened();
}

AndroidJavaObject::AndroidJavaObject(AndroidJavaObject&& other) noexcept
    : object_(std::move(other.object_)) {
    other.object_.reset();
}

AndroidJavaObject& AndroidJavaObject::operator=(const AndroidJavaObject& other) {
    if (this != &other) {
        Dispose();
        object_ = other.object_;
        if (object_) JavaRuntime::NoteHandleOpened();
    }
    return *this;
}

AndroidJavaObject& AndroidJavaObject::operator=(AndroidJavaObject&& other) noexcept {
    if (this != &other) {
        Dispose();
        object_ = std::move(other.object_);
        other.object_.reset();
    }
    return *this;
}

AndroidJavaObject::~AndroidJavaObject() {
    Dispose();
}

void AndroidJavaObject::Dispose() {
    if (!object_) return;
    object_.reset();
    JavaRuntime::NoteHandleReleased();
}

std::string AndroidJavaObject::className() const {
    return object_ ? object_->className() : std::string();
}

const std::shared_ptr<JavaObject>& AndroidJavaObject::Require(const std::string& member) const {
    if (!object_)
        throw Engine::NullReferenceException(
            "AndroidJavaObject is null (or disposed): cannot use '" + member + "'");
    return object_;
}

JavaValue AndroidJavaObject::CallRaw(const std::string& method, const JavaArgs& args) const {
    return JavaRuntime::CallInstance(Require(method), method, args);
}

JavaValue AndroidJavaObject::CallStaticRaw(const std::string& method, const JavaArgs& args) const {
    return JavaRuntime::CallStatic(Require(method)->className(), method, args);
}

JavaValue AndroidJavaObject::GetRaw(const std::string& field, const std::string& descriptor) const {
    return JavaRuntime::GetInstanceField(Require(field), field, descriptor);
}

JavaValue AndroidJavaObject::GetStaticRaw(const std::string& field,
                                          const std::string& descriptor) const {
    return JavaRuntime::GetStatic(Require(field)->className(), field, descriptor);
}

}  // namespace Engine::Android
