#include "engine/android/JavaArgs.h"

#include "engine/android/AndroidJavaException.h"

namespace Engine::Android {

void JavaArgs::Expect(size_t count) const {
    if (values_.size() != count)
        throw JavaArgumentMismatch("expected " + std::to_string(count) + " arguments, got " +
                                   std::to_string(values_.size()));
}

const JavaValue& JavaArgs::At(size_t i, const char* wanted) const {
    if (i >= values_.size()) Mismatch(i, wanted);
    return values_[i];
}

void JavaArgs::Mismatch(size_t i, const char* wanted) const {
    throw JavaArgumentMismatch("argument " + std::to_string(i) + " is not " + wanted);
}

bool JavaArgs::Bool(size_t i) const {
    if (auto p = At(i, "a boolean").Get<bool>()) return *p;
    Mismatch(i, "a boolean");
}
int32_t JavaArgs::Int(size_t i) const {
    if (auto p = At(i, "an int").Get<int32_t>()) return *p;
    Mismatch(i, "an int");
}
int64_t JavaArgs::Long(size_t i) const {
    if (auto p = At(i, "a long").Get<int64_t>()) return *p;
    Mismatch(i, "a long");
}
float JavaArgs::Float(size_t i) const {
    if (auto p = At(i, "a float").Get<float>()) return *p;
    Mismatch(i, "a float");
}
double JavaArgs::Double(size_t i) const {
    if (auto p = At(i, "a double").Get<double>()) return *p;
    Mismatch(i, "a double");
}

std::string JavaArgs::String(size_t i) const {
    auto s = NullableString(i);
    if (!s) ThrowJava(JavaExceptions::NullPointer, "argument " + std::to_string(i) + " is null");
    return *s;
}

std::optional<std::string> JavaArgs::NullableString(size_t i) const {
    const JavaValue& v = At(i, "a String");
    if (v.IsNull()) return std::nullopt;
    if (auto p = v.Get<std::string>()) return *p;
    Mismatch(i, "a String");
}

std::vector<uint8_t> JavaArgs::Bytes(size_t i) const {
    const JavaValue& v = At(i, "a byte[]");
    if (v.IsNull()) return {};
    if (auto p = v.Get<std::vector<uint8_t>>()) return *p;
    Mismatch(i, "a byte[]");
}

std::vector<std::string> JavaArgs::Strings(size_t i) const {
    const JavaValue& v = At(i, "a String[]");
    if (v.IsNull()) return {};
    if (auto p = v.Get<std::vector<std::string>>()) return *p;
    Mismatch(i, "a String[]");
}

std::shared_ptr<JavaObject> JavaArgs::Object(size_t i) const {
    const JavaValue& v = At(i, "an object");
    if (v.IsNull()) return nullptr;
    if (auto o = v.object()) return o;
    Mismatch(i, "an object");
}

std::shared_ptr<JavaObject> JavaArgs::NonNullObject(size_t i) const {
    auto o = Object(i);
    if (!o) ThrowJava(JavaExceptions::NullPointer, "argument " + std::to_string(i) + " is null");
    return o;
}

std::string JavaArgs::Descriptor() const {
    std::string s = "(";
    for (const auto& v : values_) s += v.Descriptor();
    return s + ")";
}

}  // namespace Engine::Android
