#pragma once

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Zantry::Moxel::Core::Diagnostics {

// One argument of a composite format ("{0}"), kept as the value it was given so the
// placeholder's format ("F2", "D3", "X") can still apply to numbers.
class FormatArg {
public:
    FormatArg(const char* value) : value_(std::string(value ? value : "")) {}
    FormatArg(std::string value) : value_(std::move(value)) {}
    FormatArg(std::string_view value) : value_(std::string(value)) {}
    FormatArg(char value) : value_(std::string(1, value)) {}
    FormatArg(bool value) : value_(value) {}
    template <std::signed_integral T>
    requires(!std::is_same_v<T, char> && !std::is_same_v<T, bool>) FormatArg(T value)
        : value_(static_cast<long long>(value)) {}
    template <std::unsigned_integral T>
    requires(!std::is_same_v<T, char> && !std::is_same_v<T, bool>) FormatArg(T value)
        : value_(static_cast<unsigned long long>(value)) {}
    template <std::floating_point T>
    FormatArg(T value) : value_(static_cast<double>(value)) {}
    template <class E>
    requires std::is_enum_v<E> FormatArg(E value) : value_(static_cast<long long>(value)) {}
    // An exception reads as its log text ("Type: message").
    FormatArg(const std::exception& exception);

    // The text of the value under a placeholder format (empty for the plain form).
    std::string ToString(std::string_view format = {}) const;

private:
    std::variant<std::string, long long, unsigned long long, double, bool> value_;
};

using FormatArgs = std::vector<FormatArg>;

}  // namespace Zantry::Moxel::Core::Diagnostics
