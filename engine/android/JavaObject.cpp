#include "engine/android/JavaObject.h"

#include "engine/android/AndroidJavaException.h"

namespace Engine::Android {

JavaObject::JavaObject(std::string className) : className_(std::move(className)) {}

JavaValue JavaObject::Invoke(const std::string& method, const JavaArgs& args) {
    Method fn;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = methods_.find(method);
        if (it != methods_.end()) fn = it->second;
    }
    const std::string member = "no non-static method \"" + ClassDescriptor(className_) + "." +
                               method + args.Descriptor() + "\"";
    if (!fn) ThrowJava(JavaExceptions::NoSuchMethod, member);
    return detail::RunJava([&] { return fn(args); }, member);
}

JavaValue JavaObject::GetField(const std::string& field, const std::string& descriptor) {
    Field fn;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = fields_.find(field);
        if (it != fields_.end()) fn = it->second;
    }
    if (!fn)
        ThrowJava(JavaExceptions::NoSuchField,
                  "no \"" + (descriptor.empty() ? std::string("?") : descriptor) + "\" field \"" +
                      field + "\" in class \"" + ClassDescriptor(className_) +
                      "\" or its superclasses");
    return detail::RunJava([&] { return fn(); }, field);
}

bool JavaObject::HasMethod(const std::string& method) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return methods_.count(method) > 0;
}

void JavaObject::DefineMethod(const std::string& name, Method method) {
    std::lock_guard<std::mutex> lock(mutex_);
    methods_[name] = std::move(method);
}

void JavaObject::DefineField(const std::string& name, Field field) {
    std::lock_guard<std::mutex> lock(mutex_);
    fields_[name] = std::move(field);
}

namespace detail {
JavaValue RunJava(const std::function<JavaValue()>& body, const std::string& memberDescription) {
    try {
        return body();
    } catch (const AndroidJavaException&) {
        throw;
    } catch (const JavaArgumentMismatch& e) {
        ThrowJava(JavaExceptions::NoSuchMethod, memberDescription + " (" + e.what() + ")");
    } catch (const std::exception& e) {
        ThrowJava(JavaExceptions::Runtime, e.what());
    }
}
}  // namespace detail

}  // namespace Engine::Android
