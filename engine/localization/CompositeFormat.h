#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine::Localization {

// One argument of a composite format.
class FormatArg {
public:
    template <class T>
    requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)FormatArg(T v) {
        if constexpr (std::is_signed_v<T>)
            value_ = static_cast<long long>(v);
        else
            value_ = static_cast<unsigned long long>(v);
    }
    FormatArg(bool v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
    FormatArg(std::string v) : value_(std::move(v)) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}

    using Value = std::variant<long long, unsigned long long, double, float, bool, std::string>;
    const Value& value() const { return value_; }

private:
    Value value_;
};

// Composite formatting: "{0}", "{1,-8}" (width, negative pads on the right), "{0:N0}"
// (digit groups with ",", "." for decimals, whatever the machine's language), "{0:F2}",
// "{0:D3}", "{0:P1}"; "{{" and "}}" are braces. Numbers print culture-independently.
class CompositeFormat {
public:
    struct Result {
        std::string text;
        // Empty when all went well; else what was wrong (the bad placeholders stay as written).
        std::string error;
    };
    static Result Format(std::string_view format, const std::vector<FormatArg>& args);
    // One argument on its own, with an optional format string ("N0").
    static std::string FormatValue(const FormatArg& arg, std::string_view formatString,
                                   std::string* error = nullptr);
};

}  // namespace Engine::Localization
