#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/android/JavaArgs.h"
#include "engine/android/JavaValue.h"

namespace Engine::Android {

// An object on the Java side of the bridge: a built-in Android class, a plug-in, or a
// proxy implemented by our code. Methods and fields are looked up by name in tables the
// object fills when it is built; objects hold their own state and lock it themselves,
// since Java objects may be used from any thread.
class JavaObject : public std::enable_shared_from_this<JavaObject> {
public:
    using Method = std::function<JavaValue(const JavaArgs&)>;
    using Field = std::function<JavaValue()>;

    explicit JavaObject(std::string className);
    virtual ~JavaObject() = default;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    const std::string& className() const { return className_; }

    // Runs a method. An unknown method or unfitting arguments raise NoSuchMethodError;
    // any other failure of our code surfaces as a Java RuntimeException.
    virtual JavaValue Invoke(const std::string& method, const JavaArgs& args);
    // Reads a field; an unknown one raises NoSuchFieldError.
    JavaValue GetField(const std::string& field, const std::string& descriptor = "");

    bool HasMethod(const std::string& method) const;
    void DefineMethod(const std::string& name, Method method);
    void DefineField(const std::string& name, Field field);

private:
    std::string className_;
    mutable std::mutex mutex_;
    std::map<std::string, Method> methods_;
    std::map<std::string, Field> fields_;
};

namespace detail {
// Runs Java-side code, turning our own failures into Java exceptions the way the bridge
// reports them. `member` describes the call for NoSuchMethodError.
JavaValue RunJava(const std::function<JavaValue()>& body, const std::string& memberDescription);
}  // namespace detail

}  // namespace Engine::Android
