#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/android/JavaValue.h"

namespace Engine::Android {

// The arguments of one Java call, read by the Java side with typed accessors. A missing
// argument or one of another type raises JavaArgumentMismatch; a null reference where the
// method needs an object raises the Java NullPointerException.
class JavaArgs {
public:
    JavaArgs() = default;
    explicit JavaArgs(std::vector<JavaValue> values) : values_(std::move(values)) {}

    size_t size() const { return values_.size(); }
    const JavaValue& operator[](size_t i) const { return values_.at(i); }
    const std::vector<JavaValue>& values() const { return values_; }

    // Fails unless exactly `count` arguments were passed.
    void Expect(size_t count) const;

    bool Bool(size_t i) const;
    int32_t Int(size_t i) const;
    int64_t Long(size_t i) const;
    float Float(size_t i) const;
    double Double(size_t i) const;
    // A non-null String.
    std::string String(size_t i) const;
    // A String that may be null.
    std::optional<std::string> NullableString(size_t i) const;
    // A byte[] that may be null (null reads as empty).
    std::vector<uint8_t> Bytes(size_t i) const;
    std::vector<std::string> Strings(size_t i) const;
    // An object reference that may be null.
    std::shared_ptr<JavaObject> Object(size_t i) const;
    // A non-null object of our own type T.
    template <class T>
    std::shared_ptr<T> ObjectAs(size_t i) const {
        auto o = NonNullObject(i);
        auto t = std::dynamic_pointer_cast<T>(o);
        if (!t) Mismatch(i, "an object of another class");
        return t;
    }

    // "(Ljava/lang/String;I)"
    std::string Descriptor() const;

private:
    const JavaValue& At(size_t i, const char* wanted) const;
    std::shared_ptr<JavaObject> NonNullObject(size_t i) const;
    [[noreturn]] void Mismatch(size_t i, const char* wanted) const;
    std::vector<JavaValue> values_;
};

}  // namespace Engine::Android
