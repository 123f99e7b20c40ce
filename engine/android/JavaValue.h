#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine::Android {

class JavaObject;

enum class JavaType {
    Null,
    Boolean,
    Int,
    Long,
    Float,
    Double,
    String,
    ByteArray,
    StringArray,
    Object
};

// One Java value crossing the bridge: a primitive, a (nullable) reference to a String, a
// byte[] or String[], or an object. `int` maps to Java int and 64-bit integers to long.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool v) : v_(v) {}
    JavaValue(int32_t v) : v_(v) {}
    JavaValue(int64_t v) : v_(v) {}
    JavaValue(long long v) : v_(static_cast<int64_t>(v)) {}
    JavaValue(float v) : v_(v) {}
    JavaValue(double v) : v_(v) {}
    JavaValue(const char* v) {
        if (v) v_ = std::string(v);
    }
    JavaValue(std::string v) : v_(std::move(v)) {}
    JavaValue(std::optional<std::string> v) {
        if (v) v_ = std::move(*v);
    }
    JavaValue(std::vector<uint8_t> v) : v_(std::move(v)) {}
    JavaValue(std::vector<std::string> v) : v_(std::move(v)) {}
    JavaValue(std::shared_ptr<JavaObject> v) {
        if (v) v_ = std::move(v);
    }
    template <class T, class = std::enable_if_t<std::is_base_of_v<JavaObject, T> &&
                                                !std::is_same_v<std::remove_cv_t<T>, JavaObject>>>
    JavaValue(std::shared_ptr<T> v) : JavaValue(std::shared_ptr<JavaObject>(std::move(v))) {}

    JavaType type() const { return static_cast<JavaType>(v_.index()); }
    bool IsNull() const { return type() == JavaType::Null; }

    // The held value when it has exactly this type, else null.
    template <class T>
    const T* Get() const {
        return std::get_if<T>(&v_);
    }
    std::shared_ptr<JavaObject> object() const;

    // The JNI type descriptor of the value: "Z", "I", "Ljava/lang/String;", "[B", ...
    std::string Descriptor() const;

private:
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                 std::vector<uint8_t>, std::vector<std::string>, std::shared_ptr<JavaObject>>
        v_;
};

// "com.example.Foo$Bar" -> "Lcom/example/Foo$Bar;"
std::string ClassDescriptor(const std::string& className);

}  // namespace Engine::Android
