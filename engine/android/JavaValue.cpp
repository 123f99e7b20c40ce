#include "engine/android/JavaValue.h"

#include <algorithm>

#include "engine/android/JavaObject.h"

namespace Engine::Android {

std::shared_ptr<JavaObject> JavaValue::object() const {
    if (auto p = Get<std::shared_ptr<JavaObject>>()) return *p;
    return nullptr;
}

std::string JavaValue::Descriptor() const {
    switch (type()) {
        case JavaType::Null:
            return "Ljava/lang/Object;";
        case JavaType::Boolean:
            return "Z";
        case JavaType::Int:
            return "I";
        case JavaType::Long:
            return "J";
        case JavaType::Float:
            return "F";
        case JavaType::Double:
            return "D";
        case JavaType::String:
            return "Ljava/lang/String;";
        case JavaType::ByteArray:
            return "[B";
        case JavaType::StringArray:
            return "[Ljava/lang/String;";
        case JavaType::Object:
            return ClassDescriptor(object()->className());
    }
    return "Ljava/lang/Object;";
}

std::string ClassDescriptor(const std::string& className) {
    std::string s = className;
    std::replace(s.begin(), s.end(), '.', '/');
    return "L" + s + ";";
}

}  // namespace Engine::Android
