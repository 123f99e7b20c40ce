#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/android/JavaArgs.h"
#include "engine/android/JavaValue.h"

namespace Engine::Android {

class JavaObject;

// What the bridge knows of a Java class reachable by name: its constructor and its static
// members. Instance members live on the objects the constructor makes.
struct JavaClassDefinition {
    using Constructor = std::function<std::shared_ptr<JavaObject>(const JavaArgs&)>;
    using StaticMethod = std::function<JavaValue(const JavaArgs&)>;
    using StaticField = std::function<JavaValue()>;

    explicit JavaClassDefinition(std::string className) : name(std::move(className)) {}

    JavaClassDefinition& WithConstructor(Constructor c) {
        constructor = std::move(c);
        return *this;
    }
    JavaClassDefinition& WithStaticMethod(const std::string& method, StaticMethod m) {
        staticMethods[method] = std::move(m);
        return *this;
    }
    JavaClassDefinition& WithStaticField(const std::string& field, StaticField f) {
        staticFields[field] = std::move(f);
        return *this;
    }

    std::string name;
    Constructor constructor;  // empty: the class has no constructor callers may use
    std::map<std::string, StaticMethod> staticMethods;
    std::map<std::string, StaticField> staticFields;
};

}  // namespace Engine::Android
